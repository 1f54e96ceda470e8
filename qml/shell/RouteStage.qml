pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// Shows the navigator's stack. Every route's page sits in a slot of its own:
// a new page slides in from the right over the pages beneath (which are then
// hidden, their state kept), a closed page slides out to the right; dialogs
// fade in over the page beneath. While a page comes or goes, input is
// dropped: taps meant for the page that is leaving (a second tap on a
// button) would land on the one coming in.
Item {
    id: stage

    clip: true

    property var slots: ({})      // route id -> slot
    property int moving: 0        // slots sliding or fading now

    function openSlot(routeId, page, dialog) {
        const first = Object.keys(slots).length === 0
        const slot = slotComponent.createObject(stage, {routeId: routeId, dialog: dialog, page: page})
        slots[routeId] = slot
        page.parent = slot
        page.anchors.fill = slot
        // The keys go to the page on top, also when the one beneath kept the focus.
        page.forceActiveFocus()
        slot.enter(!first)
    }

    function closeSlot(routeId) {
        const slot = slots[routeId]
        if (!slot)
            return
        delete slots[routeId]
        uncoverTop()
        slot.leave()
        const ids = Object.keys(slots).map(Number).sort((a, b) => a - b)
        if (ids.length > 0 && slots[ids[ids.length - 1]].page)
            slots[ids[ids.length - 1]].page.forceActiveFocus()
    }

    function removeSlot(routeId) {
        const slot = slots[routeId]
        if (!slot)
            return
        delete slots[routeId]
        slot.removeLater()
    }

    // The top page shows again, and beneath a dialog the page it covers.
    function uncoverTop() {
        const ids = Object.keys(slots).map(Number).sort((a, b) => a - b)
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
            width: stage.width
            height: stage.height
            z: routeId
            enabled: !moving

            onMovingChanged: stage.moving += moving ? 1 : -1
            Component.onDestruction: {
                if (moving)
                    --stage.moving
            }

            function enter(animated) {
                if (!animated) {
                    stage.coverBeneath(slot)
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
                moving = true
                slideIn.stop()
                fadeIn.stop()
                if (dialog)
                    fadeOut.start()
                else
                    slideOut.start()
            }
            function removeLater() {
                removal.start()
            }

            NumberAnimation {
                id: slideIn
                target: slot; property: "x"; to: 0
                duration: Navigator.transitionDuration; easing.type: Easing.Linear
                onFinished: {
                    slot.moving = false
                    stage.coverBeneath(slot)
                }
            }
            NumberAnimation {
                id: slideOut
                target: slot; property: "x"; to: stage.width
                duration: Navigator.transitionDuration; easing.type: Easing.Linear
                onFinished: slot.destroy()
            }
            NumberAnimation {
                id: fadeIn
                target: slot; property: "opacity"; to: 1
                duration: Navigator.transitionDuration
                onFinished: slot.moving = false
            }
            NumberAnimation {
                id: fadeOut
                target: slot; property: "opacity"; to: 0
                duration: Navigator.transitionDuration
                onFinished: slot.destroy()
            }
            Timer {
                id: removal
                interval: Navigator.transitionDuration
                onTriggered: slot.destroy()
            }
        }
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

    Connections {
        target: Navigator
        function onPageOpened(routeId, page, dialog) { stage.openSlot(routeId, page, dialog) }
        function onPageClosed(routeId) { stage.closeSlot(routeId) }
        function onPageRemoved(routeId) { stage.removeSlot(routeId) }
    }
}
