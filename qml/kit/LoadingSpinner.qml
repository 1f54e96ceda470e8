import QtQuick
import Corvid.Kit
import Corvid.Services

// The modal spinner: a layer over the whole window that takes every pointer
// event, with a dark rounded box and a white ring in the middle.
Item {
    id: spinner

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Ui.w(80)
        height: Ui.w(80)
        radius: Ui.r(5)
        color: ThemeColor.dark ? "#222222" : Qt.rgba(0, 0, 0, 0.5)

        ProgressRing {
            anchors.centerIn: parent
            width: Ui.w(36)
            height: Ui.w(36)
            color: "#FFFFFF"
            strokeWidth: 2
        }
    }
}
