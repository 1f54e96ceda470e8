import QtQuick
import Corvid.Kit

// One action of the home's card: a round blue icon over its label.
Tapped {
    id: action

    property string icon
    property string label

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Ui.h(6)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(40)
            height: Ui.w(40)
            radius: width / 2
            color: TovColors.mainBlue
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: action.icon }
        }
        TovText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: action.label
            size: 12
            color: TovColors.text
        }
    }
}
