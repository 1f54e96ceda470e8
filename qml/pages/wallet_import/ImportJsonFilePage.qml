import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletImportJsonFile": a JSON wallet export read from a file.
FileImportScaffold {
    id: page

    property string routeName
    required property ImportJsonFileController controller

    title: Tr.t("export_json_wallet")
    fileImport: page.controller

    TovText {
        width: parent.width
        wrapMode: Text.Wrap
        size: 14
        color: TovColors.mainBlue
        text: Tr.t("kind_tips") + Tr.t("please_select_data_file")
    }
    Item { width: 1; height: Ui.h(10) }
    TovFlatButton {
        objectName: "importButton"
        width: parent.width
        height: Ui.h(42)
        text: Tr.t("confirm_import")
        onTap: page.controller.nextAction()
    }
}
