pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Corvid.Kit

// Shows the toasts of ToastUtil one at a time, low in the window: the
// title and the page's first rows (a step banner, the field a message is
// about) stay readable. While the keyboard is on a control down there, the
// toast shows right under that control, or right above it where the window
// has no room below: off it, and still clear of the page's top. Readers get
// each toast as a notification of its own, which they speak as it shows.
Item {
    id: host

    readonly property real maxWidth: Math.min(host.width, Ui.contentWidth) * 0.8
    readonly property real lowY: host.height - bubble.height - Ui.h(96)
    readonly property real highY: Ui.h(56) + Ui.h(8)
    readonly property real gap: Ui.h(8)
    // Where the current toast shows: chosen as it comes, so it stays put.
    property real shownY: 0
    property bool placed: false

    // The keyboard's control when it lies where a low toast would cover it
    // (a page or list holding the focus as a whole does not count).
    function lowFocus() {
        const item = host.Window.activeFocusItem
        if (!item || !item.visible || item.height > host.height / 3)
            return null
        const at = item.mapToItem(host, 0, 0)
        return at.y + item.height > host.lowY - host.gap && at.y < host.height ? Qt.rect(0, at.y, 0, item.height)
                                                                             : null
    }

    function place() {
        const control = host.lowFocus()
        if (!control) {
            host.placed = false
            return
        }
        const below = control.y + control.height + host.gap
        host.shownY = below + bubble.height + host.gap <= host.height
                ? below : Math.max(host.highY, control.y - host.gap - bubble.height)
        host.placed = true
    }

    Rectangle {
        id: bubble
        objectName: "toastBubble"
        anchors.horizontalCenter: parent.horizontalCenter
        y: host.placed ? host.shownY : host.lowY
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

    // What readers hear: a new notification for every toast, named before
    // it shows (a hash in it by its start and end), gone with the bubble. One item renamed would reach a reader
    // that keeps the names it read with the first toast's text.
    property Item announcement: null

    Component {
        id: announcementComponent
        Item {
            required property string text
            objectName: "toastAnnouncement"
            x: bubble.x
            y: bubble.y
            width: bubble.width
            height: bubble.height
            visible: false
            Accessible.role: Accessible.Notification
            Accessible.name: text
        }
    }

    function announce(text) {
        host.dropAnnouncement()
        host.announcement = announcementComponent.createObject(host, {text: TextTools.heard(text)})
        host.announcement.visible = true
    }

    // Out of the tree at once; the item goes later.
    function dropAnnouncement() {
        if (!host.announcement)
            return
        host.announcement.visible = false
        host.announcement.destroy()
        host.announcement = null
    }

    Connections {
        target: bubble
        function onVisibleChanged() {
            if (!bubble.visible)
                host.dropAnnouncement()
        }
    }

    Connections {
        target: ToastUtil
        function onToastRequested(text) {
            label.text = text
            host.place()
            host.announce(text)
            bubble.opacity = 1
            hide.interval = ToastUtil.displayMs
            hide.stop()
            host.waitingForFrame = true
            if (host.Window.window)
                host.Window.window.update()
        }
    }
}
