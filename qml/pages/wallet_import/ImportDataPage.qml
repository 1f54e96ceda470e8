import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletImportData": an encrypted data back-up file and its key.
TovScaffold {
    id: page

    property string routeName
    required property ImportDataController controller

    title: Tr.t("data_import")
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
            color: TovColors.secondaryText
            text: Tr.t("data_encryption_key")
        }
        TovBorderTextField {
            objectName: "keyField"
            width: parent.width
            height: Ui.h(42)
            obscured: true
            inputFilter: InputFilter { maxLength: 20 }
            onChanged: text => page.controller.setKey(text)
        }
        TovText {
            width: parent.width
            wrapMode: Text.Wrap
            size: 14
            color: TovColors.mainBlue
            text: Tr.t("kind_tips") + "\n" + Tr.t("import_kind_tips_content")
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
}
