import QtQuick
import Corvid.Kit
import Corvid.Services

// Makes any view pressable: the view fades to half opacity while pressed
// and back in 660 ms, and `tap` comes 100 ms after each tap, so the fade is
// seen first; a tap still due once the view is disabled (its page leaving)
// is dropped. A press that turns into a drag restores the view at once and
// taps nothing. Readers call it by the texts it shows; one that shows only
// a picture names itself: Tapped { Accessible.name: Tr.t("close"); ... }.
// Enter, Space and a reader's press tap it at once.
//   Tapped { onTap: controller.copyAddress(); TovText { text: address } }
PressableItem {
    id: tapped

    default property alias content: holder.data
    signal tap()

    readonly property int tapDelay: 100
    readonly property int fadeInMs: 50
    readonly property int fadeOutMs: 660

    // The fade's position: 1 at rest, 0.5 pressed; shown through an ease-in-out curve.
    property real value: 1.0
    property bool held: false
    property bool fading: false
    property bool cancelled: false
    property var pendingTaps: []     // when each delayed tap is due (ms)

    name: heard.text
    focusRadius: Ui.r(6)
    onActivated: tap()

    AccessibleText {
        id: heard
        root: holder
    }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    function easeInOutCubic(t) {
        return t < 0.5 ? 4 * t * t * t : 1 - Math.pow(-2 * t + 2, 3) / 2
    }

    Item {
        id: holder
        anchors.fill: parent
        opacity: tapped.easeInOutCubic(tapped.value)
    }

    NumberAnimation {
        id: pressFade
        target: tapped; property: "value"; to: 0.5; duration: tapped.fadeInMs
        onFinished: {
            if (tapped.cancelled)
                return
            if (!tapped.held) {
                releaseFade.start()
            } else {
                tapped.held = false
                tapped.fading = false
            }
        }
    }

    NumberAnimation {
        id: releaseFade
        target: tapped; property: "value"; to: 1.0; duration: tapped.fadeOutMs
        onFinished: {
            tapped.fading = false
            tapped.held = false
        }
    }

    Timer {
        id: tapTimer
        onTriggered: tapped.deliverTaps()
    }

    function scheduleTap() {
        FocusTrail.notePressed(tapped)
        pendingTaps.push(Date.now() + tapDelay)
        if (!tapTimer.running) {
            tapTimer.interval = tapDelay
            tapTimer.start()
        }
    }

    function deliverTaps() {
        // Its page is leaving (or disabled otherwise): a tap still due is dropped.
        if (!tapped.enabled) {
            pendingTaps = []
            return
        }
        const now = Date.now()
        while (pendingTaps.length > 0 && pendingTaps[0] <= now + 1) {
            pendingTaps.shift()
            tap()
        }
        if (pendingTaps.length > 0) {
            tapTimer.interval = Math.max(1, pendingTaps[0] - now)
            tapTimer.start()
        }
    }

    function cancelPress() {
        cancelled = true
        held = false
        pressFade.stop()
        releaseFade.stop()
        value = 1.0
        fading = false
    }

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        property point pressPoint

        onPressed: mouse => {
            pressPoint = Qt.point(mouse.x, mouse.y)
            tapped.cancelled = false
            tapped.held = true
            tapped.fading = true
            releaseFade.stop()
            pressFade.start()
        }
        onPositionChanged: mouse => {
            if (!tapped.cancelled && pressed
                    && Math.hypot(mouse.x - pressPoint.x, mouse.y - pressPoint.y) > Qt.styleHints.startDragDistance)
                tapped.cancelPress()
        }
        onReleased: {
            tapped.held = false
            if (!tapped.fading && !tapped.cancelled)
                releaseFade.start()
        }
        onCanceled: tapped.cancelPress()
        onClicked: {
            if (!tapped.cancelled)
                tapped.scheduleTap()
        }
    }
}
