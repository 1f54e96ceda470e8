import QtQuick
import Corvid.Kit
import Corvid.Ecology

// The risk statement, 75 % of the window high. "i_agree" flips the notice
// sheet's risk box (a ticked box becomes unticked) and closes this sheet.
DialogFrame {
    id: sheet

    required property WalletEcologyController controller

    barrierDismissible: true
    bottomSheet: true
    Accessible.name: Tr.t("risk_warning")

    Rectangle {
        objectName: "riskSheet"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: sheet.height * 0.75
        radius: Ui.r(16)
        color: TovColors.key("c_FFFFFF_151A26")
        MouseArea { anchors.fill: parent }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Ui.h(8)
            width: Ui.w(36); height: Ui.h(4); radius: height / 2
            color: TovColors.key("c_E0E0E0_3A4254")
        }
        PressArea {
            id: back
            objectName: "riskBack"
            x: Ui.w(12); y: Ui.h(20)
            width: Ui.w(32); height: Ui.w(32)
            name: Tr.t("back")
            onActivated: sheet.close(undefined)
            SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: "images/navi_back.svg"; color: TovColors.icon }
        }
        TovText {
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            text: Tr.t("risk_warning")
            size: 17
            font.weight: Font.Medium
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: agree.top; margins: Ui.w(20) }
            contentHeight: statement.height
            clip: true
            TovText {
                id: statement
                width: parent.width
                text: Tr.t("risk_warning_content")
                size: 13
                wrapMode: Text.Wrap
            }
        }
        TovFlatButton {
            id: agree
            objectName: "agreeButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Ui.w(20) }
            height: Ui.h(44)
            text: Tr.t("i_agree")
            onTap: {
                sheet.controller.flipAgreeRisk()
                sheet.close(undefined)
            }
        }
    }
}
