import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletManagement

// "/exportData": the encrypted data back-up file, written to the back-up
// folder under the key typed here.
TovScaffold {
    id: page

    property string routeName
    required property ExportDataController controller

    title: Tr.t("data_export")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Connections {
        target: page.controller
        function onExported() {
            Dialogs.show("CustomDialog", {
                title: Tr.t("data_export_success"),
                message: Tr.t("data_export_success_tips"),
                messageWeight: Font.Medium,
                leftText: Tr.t("close"),
                rightText: Tr.t("share"),
                rightAction: dialog => { dialog.close(true); page.controller.shareAction() }
            })
        }
    }

    ScrollColumn {
        sideMargin: Ui.w(15)
        topMargin: Ui.h(15)
        spacing: Ui.h(12)

        TovText { width: parent.width; wrapMode: Text.Wrap; size: 14; text: Tr.t("data_file_export_location") }
        TovBorderTextField {
            objectName: "locationField"
            width: parent.width
            height: Ui.h(45)
            enabled: false
            hintText: Tr.t("desktop") + "/Corvid/Backups"
        }
        BackupKeyBlock {
            spacing: Ui.h(12)
            tips: Tr.t("export_kind_tips_content")
            onKeyEdited: text => page.controller.setKey(text)
        }
        Item { width: 1; height: Ui.h(10) }
        TovFlatButton {
            objectName: "exportButton"
            width: parent.width
            height: Ui.h(45)
            enabled: page.controller.ready
            text: Tr.t("confirm_export")
            onTap: page.controller.exportAction()
        }
        TovFlatButton {
            objectName: "exportJsonButton"
            width: parent.width
            height: Ui.h(45)
            type: TovFlatButton.Border
            text: Tr.t("export_json")
            onTap: page.controller.openExportJson()
        }
    }
}
