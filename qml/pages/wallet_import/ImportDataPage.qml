import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletImportData": an encrypted data back-up file and its key.
FileImportScaffold {
    id: page

    property string routeName
    required property ImportDataController controller

    title: Tr.t("data_import")
    fileImport: page.controller

    BackupKeyBlock {
        spacing: Ui.h(14)
        labelColor: TovColors.secondaryText
        fieldHeight: Ui.h(42)
        tips: Tr.t("import_kind_tips_content")
        onKeyEdited: text => page.controller.setKey(text)
    }
    Item { width: 1; height: Ui.h(10) }
    TovFlatButton {
        objectName: "importButton"
        width: parent.width
        height: Ui.h(42)
        enabled: page.controller.ready
        text: Tr.t("confirm_import")
        onTap: page.controller.nextAction()
    }
}
