import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletImportJsonFile": a JSON wallet export read from a file.
TovScaffold {
    id: page

    property string routeName
    required property ImportJsonFileController controller

    title: Tr.t("export_json_wallet")
    backgroundColor: "#FFFFFF"
    onBack: Navigator.back()

    Connections {
        target: page.controller
        function onPickFileRequested() { fileRow.openDialog() }
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
        spacing: Ui.h(14)

        PickedFileRow {
            id: fileRow
            width: parent.width
            shownFileName: page.controller.shownFileName
            onPickTapped: page.controller.pickFileAction()
            onPicked: file => page.controller.filePicked(file)
        }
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
}
