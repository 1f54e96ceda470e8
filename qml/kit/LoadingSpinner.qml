import QtQuick
import Corvid.Kit
import Corvid.Services

// The modal spinner: a layer over the whole window that takes every pointer
// event, with a dark rounded box and a white ring in the middle; under the
// ring `text` says what is waited for. Readers find it by that text (or a
// plain "please wait") and hear it as busy as it comes and as what it
// waits for changes, and hear that it is over once it is gone for good,
// not while a dialog of the work it covers is on top (`waiting`). What is
// told is what holds once the changes settle: a burst of steps within a
// moment (a wait that ends at once, a dialog coming over it) is not said.
Item {
    id: spinner

    property string text
    property bool waiting: visible
    readonly property string heardText: text !== "" ? text : Tr.t("loading_process_text")
    // What readers were last told it waits for ("" once they heard it end),
    // and whether it showed then.
    property string told
    property bool shownWhenTold: false

    Accessible.role: Accessible.ProgressBar
    Accessible.name: heardText

    onVisibleChanged: settling.restart()
    onHeardTextChanged: settling.restart()
    onWaitingChanged: settling.restart()

    Timer {
        id: settling
        interval: 250
        onTriggered: spinner.tell()
    }

    function tell() {
        if (visible && (heardText !== told || !shownWhenTold)) {
            told = heardText
            Announcer.say(Tr.t("busy_heard", [heardText]), spinner)
        } else if (!waiting && told !== "") {
            Announcer.say(Tr.t("busy_over_heard", [told]), spinner)
            told = ""
        }
        shownWhenTold = visible
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "spinnerBox"
        anchors.centerIn: parent
        width: spinner.text === "" ? Ui.w(80)
                                   : Math.min(spinner.width * 0.8, Math.max(Ui.w(120), label.implicitWidth + Ui.w(32)))
        height: spinner.text === "" ? Ui.w(80) : ring.height + label.height + Ui.w(52)
        radius: Ui.r(5)
        color: ThemeColor.dark ? "#222222" : Qt.rgba(0, 0, 0, 0.5)

        ProgressRing {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            y: spinner.text === "" ? (parent.height - height) / 2 : Ui.w(22)
            width: Ui.w(36)
            height: Ui.w(36)
            color: "#FFFFFF"
            strokeWidth: 2
        }

        Text {
            id: label
            objectName: "spinnerText"
            visible: spinner.text !== ""
            anchors { top: ring.bottom; topMargin: Ui.w(12); horizontalCenter: parent.horizontalCenter }
            width: Math.min(implicitWidth, parent.width - Ui.w(32))
            text: spinner.text
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: Ui.sp(14)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
