import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletManagement

// "/backupKey": the unlocked private key with three safety tips, a copy
// button and its QR code. The key is asked for once, when the page is made.
TovScaffold {
    id: page

    property string routeName
    readonly property KeyBackupController controller:
        Controllers.find("KeyBackupController") as KeyBackupController
    readonly property string keyText: page.controller ? page.controller.shownKeyText() : ""

    title: Tr.t("backup_personal_key")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Component {
        id: qrDialog
        DialogFrame {
            id: frame
            property string text
            barrierDismissible: true
            Rectangle {
                anchors.centerIn: parent
                width: Math.max(Ui.w(80), parent.width - 120)
                height: width
                color: TovColors.white
                MouseArea { anchors.fill: parent }
                QrCodeView { objectName: "keyQr"; anchors.fill: parent; text: frame.text }
            }
        }
    }

    ScrollColumn {
        sideMargin: Ui.w(25)
        topMargin: Ui.h(20)
        spacing: Ui.h(16)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(100)
            height: Ui.w(100)
            asset: "images/backup_key.svg"
        }
        KeyTip { width: parent.width; title: Tr.t("backup_keystore_off_save"); tip: Tr.t("backup_keystore_off_save_tips") }
        KeyTip { width: parent.width; title: Tr.t("backup_keystore_no_network"); tip: Tr.t("backup_keystore_no_network_tips") }
        KeyTip {
            width: parent.width
            title: Tr.t("backup_keystore_management_tool")
            tip: Tr.t("backup_keystore_management_tool_tips")
        }
        Rectangle {
            id: keyBox
            objectName: "keyBox"
            visible: page.keyText !== ""
            // One text to a reader, and only while a reader is on.
            Accessible.role: Accessible.StaticText
            Accessible.name: keyHeard.text
            AccessibleText { id: keyHeard; root: keyBox; readerOnly: true }
            width: parent.width
            height: keyLabel.implicitHeight + Ui.h(24)
            radius: Ui.r(6)
            color: TovColors.field
            border.color: TovColors.line
            TovText {
                id: keyLabel
                objectName: "keyText"
                Accessible.ignored: true
                anchors { fill: parent; margins: Ui.w(12) }
                wrapMode: Text.WrapAnywhere
                size: 13
                text: page.keyText
            }
        }
        TovFlatButton {
            objectName: "copyKeyButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("copy_personal_key")
            onTap: page.controller.copyAction()
        }
        TovFlatButton {
            objectName: "qrButton"
            width: parent.width
            height: Ui.h(45)
            type: TovFlatButton.Border
            text: Tr.t("show_qrcode")
            onTap: Dialogs.open(qrDialog, {text: page.keyText})
        }
    }
}
