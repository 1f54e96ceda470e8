pragma Singleton
import QtQuick

// What readers hear of a change that moves no focus: a page come on top,
// how a payment ended, work going on, the next slide. Each is a
// notification of its own, shown for a moment in the window of `near`:
// one item renamed would reach a reader that keeps the names it read.
//   Announcer.say(Tr.t("wallet_in_use", [name]), sheet)
QtObject {
    readonly property Component notice: Component {
        Item {
            id: said
            required property string text
            objectName: "announcement"
            width: 1
            height: 1
            visible: false
            Accessible.role: Accessible.Notification
            Accessible.name: said.text
            // A reader asks for the name after it showed: kept a while.
            Timer {
                running: true
                interval: 10000
                onTriggered: said.destroy()
            }
        }
    }

    function say(text, near) {
        if (text === "")
            return
        const host = near && near.Window.window ? near.Window.window.contentItem : null
        if (!host)
            return
        const said = notice.createObject(host, {text: text})
        said.visible = true
        Qt.callLater(() => { if (said) said.visible = false }) // qmllint disable type
    }
}
