pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// Shows the navigator's stack. Every route's page sits in a slot of its own:
// a new page slides in from the right over the pages beneath (which are then
// hidden, their state kept), a closed page slides out to the right; dialogs
// fade in over the page beneath. While a page comes or goes, input is
// dropped: taps meant for the page that is leaving (a second tap on a
// button) would land on the one coming in, and keys go to no page (none
// is greyed with the keyboard on it). Only the top route is live: the
// pages under it are drawn from a picture of themselves, so readers and the
// Tab key reach nothing behind a dialog; when the top route closes, the
// focus goes back to the control that opened it. A page that comes on top
// names the window and is announced, and the keyboard starts on it, once
// it stands still: going back through several routes at once, or back and
// on to another, lands on the one that ends on top alone.
Item {
    id: stage

    clip: true

    property var slots: ({})      // route id -> slot
    property int moving: 0        // slots sliding or fading now
    // A route closed and the page beneath has not taken the keyboard yet:
    // the route just above it (whose opener gets the keyboard back) and
    // the top it left, for when nothing moves any more.
    property var landing: null

    onMovingChanged: {
        if (moving === 0 && landing)
            land()
    }

    function openSlot(routeId, page, dialog) {
        const first = Object.keys(slots).length === 0
        const pressed = stage.pressedOpener()
        // Over a page that never took the keyboard back, what it would have
        // taken opens the route.
        const above = landing ? landing.closed : null
        const opener = pressed || (above ? above.opener : stage.Window.activeFocusItem)
        const byKeyboard = !pressed && above ? above.openedByKeyboard
                                             : opener !== null && opener.KeyboardFocus.visible
        landing = null
        // Neither the page beneath nor the new one, greyed while it comes,
        // has the keys meanwhile.
        keysInTransit.forceActiveFocus()
        // The slot parents the page as it is made.
        slots[routeId] = slotComponent.createObject(stage, {routeId: routeId, dialog: dialog, page: page,
                                                            opener: opener, openedByPress: pressed !== null,
                                                            openedByKeyboard: byKeyboard})
        if (dialog)
            FocusTrail.nameIfNameless(page)
        veilBeneathTop()
        slots[routeId].enter(!first)
    }

    // The control a press went to since the focus last moved, while it is
    // on the page on top: it opens the route (a reader's press or a click
    // leaves the focus on another control). Null: the route comes by
    // itself, and the one with the keyboard's focus stands for its opener.
    function pressedOpener() {
        const pressed = FocusTrail.lastPressed()
        const ids = sortedIds()
        const top = ids.length > 0 ? slots[ids[ids.length - 1]] : null
        return pressed && pressed.visible && top && top.holds(pressed) ? pressed : null
    }

    // The page, or the first page scaffold or dialog frame inside it
    // (a page made of tabs holds its scaffolds), that knows where its
    // controls start.
    function frameOf(page) {
        const queue = [page]
        for (let i = 0; i < queue.length && i < 200; ++i) {
            const item = queue[i]
            if (typeof item.takeEntryFocus === "function")
                return item
            for (let c = 0; c < item.children.length; ++c) {
                if (item.children[c].visible)
                    queue.push(item.children[c])
            }
        }
        return null
    }

    // A route has come on top and stands still: the keyboard starts on its
    // first control (or stays where the route put it), and a page names
    // the window and is announced to readers, also one that opened by
    // itself (a result page), or one a dialog covered as it came (the
    // network choice over the first run's wallet choice), once that closes.
    function arrive(slot, quietWhileBusy) {
        if (slots[slot.routeId] !== slot || !slot.page)
            return
        const ids = sortedIds()
        if (ids[ids.length - 1] !== slot.routeId)
            return
        slot.arrived = true
        const reason = slot.openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (!slot.holds(stage.Window.activeFocusItem))
            slot.page.forceActiveFocus(reason)
        enterFocus(slot.page, reason)
        if (slot.dialog) {
            FocusTrail.nameIfNameless(slot.page)
            nameWindowBy(slot)
        } else if (quietWhileBusy) {
            // Under a dialog that closed, the work it asked for may go on
            // under the overlay (a password given): then the overlay is what
            // readers hear, and the page is not told again before the
            // outcome. The closing is over by now, so the overlay is up if
            // the work started it.
            nameWindow(frameOf(slot.page), !LoadingOverlay.showing)
        } else {
            nameWindow(frameOf(slot.page), true)
        }
    }

    function enterFocus(page, reason) {
        const frame = frameOf(page)
        if (frame) {
            frame.takeEntryFocus(reason)
            return
        }
        const first = FocusTrail.holdsFocus(page) ? null : FocusTrail.firstStop(page)
        if (first)
            first.forceActiveFocus(reason)
    }

    // The window takes the page's name, and readers hear it (with what
    // happened, on a result page) when `tell`. A page without a name of
    // its own (the main page) leaves the application's name on the window.
    function nameWindow(frame, tell) {
        const name = frame && typeof frame.pageName === "function" ? frame.pageName() : ""
        setWindowTitle(name)
        if (!frame || typeof frame.arrivalText !== "function")
            return
        frame.named = true
        if (tell)
            Announcer.say(frame.arrivalText(), stage)
    }

    // A dialog on top names the window; readers hear it by itself as it
    // takes the keyboard.
    function nameWindowBy(slot) {
        setWindowTitle(slot.page.Accessible.name)
    }

    function setWindowTitle(name) {
        if (stage.Window.window)
            stage.Window.window.title = name !== "" ? name : Qt.application.displayName // qmllint disable type
    }

    function topSlot() {
        const ids = sortedIds()
        return ids.length > 0 ? slots[ids[ids.length - 1]] : null
    }

    function sortedIds() {
        return Object.keys(slots).map(Number).sort((a, b) => a - b)
    }

    // Every route but the top one shows as its picture.
    function veilBeneathTop() {
        const ids = sortedIds()
        for (let i = 0; i < ids.length; ++i)
            slots[ids[i]].veiled = i < ids.length - 1
    }

    function closeSlot(routeId) {
        const slot = slots[routeId]
        if (!slot)
            return
        delete slots[routeId]
        uncoverTop()
        veilBeneathTop()
        keysInTransit.forceActiveFocus()
        // While it slides or fades out it is only a picture.
        slot.veiled = true
        slot.leave()
        landing = {closed: slot, top: topSlot()}
    }

    // The closing is over and nothing moves: the page on top, if it is still
    // the one the closing left, takes the keyboard back and is told.
    function land() {
        const slot = landing.closed
        const top = landing.top
        landing = null
        if (!top || !top.page || topSlot() !== top)
            return
        const opener = slot.opener
        const reason = slot.openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (FocusTrail.isStop(opener) && top.holds(opener)) {
            opener.forceActiveFocus(reason)
        } else {
            top.page.forceActiveFocus(reason)
            enterFocus(top.page, reason)
        }
        // Back from a dialog that came by itself, a reader is told where it is.
        if (!top.arrived || (slot.dialog && !slot.openedByPress))
            arrive(top, slot.dialog)
        else if (top.dialog)
            nameWindowBy(top)
        else
            nameWindow(frameOf(top.page), !slot.dialog)
    }

    // A page that waits for it (a dialog a web page caused) is told
    // whether it stands on top, still and shown.
    function tellStanding(page, standing) {
        if (page && typeof page.standing === "boolean")
            page.standing = standing
    }

    function backgroundOf(page) {
        return page && page.backgroundColor !== undefined ? page.backgroundColor : "transparent"
    }

    function removeSlot(routeId) {
        const slot = slots[routeId]
        if (!slot)
            return
        delete slots[routeId]
        veilBeneathTop()
        slot.veiled = true
        slot.removeLater()
    }

    // The top page shows again, and beneath a dialog the page it covers.
    function uncoverTop() {
        const ids = sortedIds()
        for (let i = ids.length - 1; i >= 0; --i) {
            slots[ids[i]].visible = true
            if (!slots[ids[i]].dialog)
                break
        }
    }

    function coverBeneath(topSlot) {
        if (topSlot.dialog)
            return
        for (const id in slots) {
            if (slots[id] !== topSlot && slots[id].routeId < topSlot.routeId)
                slots[id].visible = false
        }
    }

    Component {
        id: slotComponent

        Item {
            id: slot

            property int routeId
            property bool dialog
            property Item page
            // Coming in or going out: the page takes no input meanwhile
            // (keys and a tap's delayed answer included).
            property bool moving: false
            // What had the focus when the route opened, and how it got it.
            property Item opener
            property bool openedByKeyboard
            property bool openedByPress
            // Has stood on top once, taken the keyboard and been announced.
            property bool arrived: false
            // Covered by a later route: the picture shows, the page is out of reach.
            property bool veiled: false
            // The picture is taken: the page itself can go.
            property bool pictured: false
            // On top, still and shown, nothing else moving: the page is told
            // (a dialog a web page caused takes presses only after a while
            // of it).
            readonly property bool standing: arrived && !veiled && stage.moving === 0
            onStandingChanged: stage.tellStanding(page, standing)
            width: stage.width
            height: stage.height
            z: routeId
            enabled: !moving

            onMovingChanged: stage.moving += moving ? 1 : -1
            Component.onDestruction: {
                if (moving)
                    --stage.moving
            }

            Component.onCompleted: {
                page.visible = true
                page.parent = content
                stage.tellStanding(page, standing)
                if (dialog) {
                    page.anchors.fill = content
                } else {
                    // A wide window shows the page centred at the content width.
                    page.anchors.top = content.top
                    page.anchors.bottom = content.bottom
                    page.anchors.horizontalCenter = content.horizontalCenter
                    page.width = Qt.binding(() => Math.min(content.width, Ui.contentWidth))
                }
            }

            // The picture is taken while the page is still shown: pages lay
            // themselves out again once hidden, and would be pictured so.
            onVeiledChanged: {
                pictured = false
                if (veiled)
                    picture.scheduleUpdate()
            }

            function holds(item) {
                return stage.encloses(content, item)
            }

            Item {
                id: content
                anchors.fill: parent
                visible: !slot.pictured

                // The page's own background runs on beside a centred page.
                Rectangle {
                    anchors.fill: parent
                    visible: !slot.dialog && slot.page !== null && slot.page.width < content.width
                    color: stage.backgroundOf(slot.page)
                }
            }

            ShaderEffectSource {
                id: picture
                anchors.fill: parent
                visible: slot.veiled
                live: false
                sourceItem: slot.veiled ? content : null
                onScheduledUpdateCompleted: slot.pictured = slot.veiled
            }

            function enter(animated) {
                if (!animated) {
                    stage.coverBeneath(slot)
                    stage.arrive(slot)
                } else if (dialog) {
                    moving = true
                    opacity = 0
                    fadeIn.start()
                } else {
                    moving = true
                    x = stage.width
                    slideIn.start()
                }
            }
            function leave() {
                leaving = true
                hideLeavingPage()
                moving = true
                slideIn.stop()
                fadeIn.stop()
                if (dialog)
                    fadeOut.start()
                else
                    slideOut.start()
            }
            function removeLater() {
                leaving = true
                hideLeavingPage()
                removal.start()
            }
            function drop() {
                if (page && page.parent === content)
                    page.visible = false
                slot.destroy()
            }
            // A page that leaves is hidden once only its picture shows: out of
            // its slot, or as the navigator lets it go, it would otherwise show
            // again by itself, and readers be told of it.
            property bool leaving: false
            onPicturedChanged: hideLeavingPage()
            function hideLeavingPage() {
                if (leaving && pictured && page && page.parent === content)
                    page.visible = false
            }

            NumberAnimation {
                id: slideIn
                target: slot; property: "x"; to: 0
                duration: Navigator.transitionDuration; easing.type: Easing.Linear
                onFinished: {
                    slot.moving = false
                    stage.coverBeneath(slot)
                    stage.arrive(slot)
                }
            }
            NumberAnimation {
                id: slideOut
                target: slot; property: "x"; to: stage.width
                duration: Navigator.transitionDuration; easing.type: Easing.Linear
                onFinished: slot.drop()
            }
            NumberAnimation {
                id: fadeIn
                target: slot; property: "opacity"; to: 1
                duration: Navigator.transitionDuration
                onFinished: {
                    slot.moving = false
                    stage.arrive(slot)
                }
            }
            NumberAnimation {
                id: fadeOut
                target: slot; property: "opacity"; to: 0
                duration: Navigator.transitionDuration
                onFinished: slot.drop()
            }
            Timer {
                id: removal
                interval: Navigator.transitionDuration
                onTriggered: slot.drop()
            }
        }
    }

    // Holds the keyboard while a page comes or goes: keys go to no page.
    Item {
        id: keysInTransit
        objectName: "keysInTransit"
        Keys.onPressed: event => event.accepted = true
    }

    // Over every slot while any moves: pointer input to the pages beneath
    // the moving one goes nowhere either.
    MouseArea {
        objectName: "transitionShield"
        anchors.fill: parent
        z: 1e9   // above every slot (a slot's z is its route id)
        enabled: stage.moving > 0
        hoverEnabled: enabled
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    // The keyboard never ends up nowhere: when the control that holds it
    // is hidden or greyed under it (a row that goes once a step is paid,
    // "Try again" once the look-up worked, a form's button once the form
    // is cleared), it goes on to the next control of the page on top.
    property Item keyboardAt: null

    Connections {
        target: stage.Window.window
        function onActiveFocusItemChanged() {
            const item = stage.Window.activeFocusItem
            if (FocusTrail.isStop(item))
                stage.keyboardAt = item
            else if (stage.keyboardAt && FocusTrail.isStop(stage.keyboardAt))
                stage.keyboardAt = null   // moved off on purpose (a tap beside the fields)
        }
    }

    readonly property bool keyboardAtStop: keyboardAt ? keyboardAt.visible && keyboardAt.enabled : true
    onKeyboardAtStopChanged: {
        if (!keyboardAtStop)
            keyboardLost()
    }

    function encloses(outer, item) {
        for (let at = item; at; at = at.parent) {
            if (at === outer)
                return true
        }
        return false
    }

    function keyboardLost() {
        const lost = keyboardAt
        if (!lost || FocusTrail.isStop(lost))
            return
        const keyboard = lost.KeyboardFocus.visible
        Qt.callLater(() => { // qmllint disable type
            const top = topSlot()
            // A page that is covered or leaves takes the keyboard with it.
            if (!top || !top.arrived || top.moving || !top.holds(lost) || stage.keyboardAt !== lost
                    || FocusTrail.isStop(lost))
                return
            // Moved on already, other than back to a scope around it.
            const now = stage.Window.activeFocusItem
            if (now && !stage.encloses(now, lost))
                return
            const reason = keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
            const frame = frameOf(top.page)
            if (frame && typeof frame.takeFocusAfter === "function")
                frame.takeFocusAfter(lost, reason)
            else
                enterFocus(top.page, reason)
        })
    }

    Connections {
        target: Navigator
        function onPageOpened(routeId, page, dialog) { stage.openSlot(routeId, page, dialog) }
        function onPageClosed(routeId) { stage.closeSlot(routeId) }
        function onPageRemoved(routeId) { stage.removeSlot(routeId) }
    }
}
