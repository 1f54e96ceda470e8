pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// Shows the navigator's stack. Every route's page sits in a slot of its own:
// a new page slides in from the right over the pages beneath (which are then
// hidden, their state kept), a closed page slides out to the right; dialogs
// fade in over the page beneath. While a page comes or goes, input is
// dropped: taps meant for the page that is leaving (a second tap on a
// button) would land on the one coming in. Only the top route is live: the
// pages under it are drawn from a picture of themselves, so readers and the
// Tab key reach nothing behind a dialog; when the top route closes, the
// focus goes back to the control that opened it.
Item {
    id: stage

    clip: true

    property var slots: ({})      // route id -> slot
    property int moving: 0        // slots sliding or fading now

    function openSlot(routeId, page, dialog) {
        const first = Object.keys(slots).length === 0
        const opener = stage.Window.activeFocusItem
        // The slot parents the page as it is made.
        slots[routeId] = slotComponent.createObject(stage, {routeId: routeId, dialog: dialog, page: page,
                                                            opener: opener,
                                                            openedByKeyboard: opener !== null && opener.KeyboardFocus.visible})
        // The keys go to the page on top, also when the one beneath kept the focus.
        page.forceActiveFocus()
        veilBeneathTop()
        slots[routeId].enter(!first)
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
        // While it slides or fades out it is only a picture.
        slot.veiled = true
        slot.leave()
        const ids = sortedIds()
        const top = ids.length > 0 ? slots[ids[ids.length - 1]] : null
        if (!top || !top.page)
            return
        const opener = slot.opener
        if (opener && opener.visible && top.holds(opener))
            opener.forceActiveFocus(slot.openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else
            top.page.forceActiveFocus()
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
            // Covered by a later route: the picture shows, the page is out of reach.
            property bool veiled: false
            // The picture is taken: the page itself can go.
            property bool pictured: false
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
                page.parent = content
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
                for (let at = item; at; at = at.parent) {
                    if (at === content)
                        return true
                }
                return false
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
