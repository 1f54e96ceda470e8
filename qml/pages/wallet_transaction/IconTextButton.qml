import QtQuick
import Corvid.Kit

// A small picture before a blue text, tappable as one.
Tapped {
    id: button

    property string icon
    property string text

    width: line.width
    height: Math.max(Ui.h(30), line.height)

    Row {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        spacing: Ui.w(6)

        Item {
            width: Ui.w(18)
            height: Ui.w(18)
            anchors.verticalCenter: parent.verticalCenter
            AssetImage {
                visible: !button.icon.endsWith(".svg")
                anchors.fill: parent
                smooth: true
                asset: visible ? button.icon : ""
            }
            SvgImage {
                visible: button.icon.endsWith(".svg")
                anchors.fill: parent
                asset: visible ? button.icon : ""
            }
        }
        TovText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            size: 14
            color: TovColors.mainBlue
        }
    }
}
