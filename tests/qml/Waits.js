// Waiting in QML tests for what a step stands for instead of for a while:
// on a loaded machine slides and timers end late, never early.
.pragma library

// Whether a route stage at or under `item` moves a page (its shield takes
// the input meanwhile).
function moving(item) {
    if (!item)
        return false
    if (item.objectName === "transitionShield")
        return item.enabled
    for (let i = 0; i < item.children.length; ++i) {
        if (moving(item.children[i]))
            return true
    }
    return false
}

// No page of a route stage slides or fades in the test's window, or in the
// window of `page` (the application's own root window, say).
function stageStill(test, page) {
    let root = page || test
    while (root.parent)
        root = root.parent
    test.tryVerify(() => !moving(root), 5000, "the pages stand still")
}

// The Tapped that `item` is or lies in has answered its taps (it answers
// 100 ms after each); gone with its page, it answers none.
function tapAnswered(test, item) {
    let tapped = item
    while (tapped && tapped.pendingTaps === undefined)
        tapped = tapped.parent
    if (!tapped)
        return
    test.tryVerify(() => {
        const due = tapped.pendingTaps
        return !due || due.length === 0
    }, 3000, "the tap is answered")
}
