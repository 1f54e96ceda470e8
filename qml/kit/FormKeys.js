.pragma library

// What Enter presses on a page or a dialog: its only form button (a kit
// control with `submits`, such as a Normal TovFlatButton), when it has
// exactly one and that one is enabled. True when it pressed one.
function pressOnlySubmit(root) {
    const found = []
    const walk = item => {
        if (!item.visible || found.length > 1)
            return
        if (item.submits === true)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    if (found.length !== 1 || !found[0].enabled)
        return false
    found[0].activate()
    return true
}
