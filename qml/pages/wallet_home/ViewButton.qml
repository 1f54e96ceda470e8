import QtQuick
import Corvid.Kit

// The small "view" button at a row's end. Readers hear what it shows,
// since every row has one: "View, USDT".
//   ViewButton { subject: row.symbolText; onTap: controller.openExplorer(row.index) }
Tapped {
    id: button

    property string subject
    name: subject !== "" ? Tr.t("view") + ", " + subject : Tr.t("view")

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
