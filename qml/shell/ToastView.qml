import QtQuick
import QtQuick.Window
import Corvid.Kit

// Shows the toasts of ToastUtil one at a time, low in the window: the
// title and the page's first rows (a step banner, the field a message is
// about) stay readable. While the keyboard is on a control down there, the
// toast shows under the title bar instead, off that control. Readers get
// each toast as a notification, which they speak as it shows.
Item {
    id: host

    readonly property real maxWidth: Math.min(host.width, Ui.contentWidth) * 0.8
    readonly property real lowY: host.height - bubble.height - Ui.h(96)
    readonly property real highY: Ui.h(56) + Ui.h(8)
    // Where the current toast shows: chosen as it comes, so it stays put.
    property bool high: false

    // Whether the keyboard's control lies where a low toast would cover it
    // (a page or list holding the focus as a whole does not count).
    function focusIsLow() {
        const item = host.Window.activeFocusItem
        if (!item || !item.visible || item.height > host.height / 3)
            return false
        const at = item.mapToItem(host, 0, 0)
        return at.y + item.height > host.lowY - Ui.h(8) && at.y < host.height
    }

    Rectangle {
        id: bubble
        objectName: "toastBubble"
        anchors.horizontalCenter: parent.horizontalCenter
        y: host.high ? host.highY : host.lowY
        width: Math.min(host.maxWidth, label.implicitWidth + Ui.w(32))
        height: label.implicitHeight + Ui.h(20)
        radius: Ui.r(ToastUtil.cornerRadius)
        color: ToastUtil.backgroundColor
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Text {
            id: label
            objectName: "toastLabel"
            textFormat: Text.PlainText       // server messages are never markup
            Accessible.ignored: true         // read through the announcement
            anchors.centerIn: parent
            width: Math.min(implicitWidth, host.maxWidth - Ui.w(32))
            color: ToastUtil.textColor
            font.pixelSize: Ui.sp(14)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Timer {
        id: hide
        onTriggered: bubble.opacity = 0
    }

    // The two seconds count from the first frame that shows the toast: a
    // failure at start arrives before the window has drawn anything, and
    // would otherwise be gone before it was ever seen.
    property bool waitingForFrame: false

    Connections {
        target: host.Window.window
        enabled: host.waitingForFrame
        function onFrameSwapped() {
            host.waitingForFrame = false
            hide.restart()
        }
    }

    // What readers hear: shown anew for every toast (a toast replacing
    // another one is announced too), gone with the bubble.
    Item {
        id: announcement
        objectName: "toastAnnouncement"
        anchors.fill: bubble
        visible: false
        Accessible.role: Accessible.Notification
        Accessible.name: label.text
    }

    Connections {
        target: bubble
        function onVisibleChanged() {
            if (!bubble.visible)
                announcement.visible = false
        }
    }

    Connections {
        target: ToastUtil
        function onToastRequested(text) {
            announcement.visible = false
            label.text = text
            host.high = host.focusIsLow()
            announcement.visible = true
            bubble.opacity = 1
            hide.interval = ToastUtil.displayMs
            hide.stop()
            host.waitingForFrame = true
            if (host.Window.window)
                host.Window.window.update()
        }
    }
}
