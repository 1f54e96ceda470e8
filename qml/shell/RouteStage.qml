pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// Shows the navigator's stack. Every route's page sits in a slot of its own:
// a new page slides in from the right over the pages beneath (which are then
// hidden, their state kept), a closed page slides out to the right; dialogs
// fade in over the page beneath.
Item {
    id: stage

    clip: true

    property var slots: ({})      // route id -> slot

    function openSlot(routeId, page, dialog) {
        const first = Object.keys(slots).length === 0
        const slot = slotComponent.createObject(stage, {routeId: routeId, dialog: dialog, page: page})
        slots[routeId] = slot
        page.parent = slot
        if (dialog) {
            page.anchors.fill = slot
        } else {
            // A wide window shows the page centred at the content width.
            page.anchors.top = slot.top
            page.anchors.bottom = slot.bottom
            page.anchors.horizontalCenter = slot.horizontalCenter
            page.width = Qt.binding(() => Math.min(slot.width, Ui.contentWidth))
        }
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

    function backgroundOf(page) {
        return page && page.backgroundColor !== undefined ? page.backgroundColor : "transparent"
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
            width: stage.width
            height: stage.height
            z: routeId

            // The page's own background runs on beside a centred page.
            Rectangle {
                anchors.fill: parent
                visible: !slot.dialog && slot.page !== null && slot.page.width < slot.width
                color: stage.backgroundOf(slot.page)
            }

            function enter(animated) {
                if (!animated) {
                    stage.coverBeneath(slot)
                } else if (dialog) {
                    opacity = 0
                    fadeIn.start()
                } else {
                    x = stage.width
                    slideIn.start()
                }
            }
            function leave() {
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
                onFinished: stage.coverBeneath(slot)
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

    Connections {
        target: Navigator
        function onPageOpened(routeId, page, dialog) { stage.openSlot(routeId, page, dialog) }
        function onPageClosed(routeId) { stage.closeSlot(routeId) }
        function onPageRemoved(routeId) { stage.removeSlot(routeId) }
    }
}
