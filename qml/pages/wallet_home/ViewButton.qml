import QtQuick
import Corvid.Kit

// The small "view" button at a row's end.
Tapped {
    id: button

    implicitWidth: Math.max(Ui.w(52), label.implicitWidth + Ui.w(20))
    implicitHeight: Ui.h(26)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: TovColors.key("c_E6F0FF_1F2839")
    }
    TovText {
        id: label
        anchors.centerIn: parent
        text: Tr.t("view")
        size: 12
        color: TovColors.mainBlue
    }
}
