import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// An import page that reads a file: the picked file's row at the top, the
// page's own content under it. The controller asks for the file dialog.
TovScaffold {
    id: page

    required property FileImportController fileImport
    default property alias content: column.data

    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Connections {
        target: page.fileImport
        function onPickFileRequested() { fileRow.openDialog() }
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
        spacing: Ui.h(14)

        PickedFileRow {
            id: fileRow
            width: parent.width
            shownFileName: page.fileImport.shownFileName
            onPickTapped: page.fileImport.pickFileAction()
            onPicked: file => page.fileImport.filePicked(file)
        }
    }
}
