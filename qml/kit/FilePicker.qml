import QtCore
import QtQuick
import QtQuick.Dialogs

// The file picker of every screen that opens a file of the user's: the
// desktop's own dialog where the platform offers one, else Qt's, drawn in
// the window (it needs Qt.labs.folderlistmodel, which scripts/setup-deps
// installs). It opens in the user's home folder.
//   FilePicker { id: picker; nameFilters: [...]; onPicked: file => controller.use(file) }
//   picker.open()
Item {
    id: picker

    property alias title: dialog.title
    property alias nameFilters: dialog.nameFilters
    property url folder: StandardPaths.writableLocation(StandardPaths.HomeLocation)
    readonly property bool opened: dialog.visible

    signal picked(url file)

    function open() {
        dialog.currentFolder = picker.folder
        dialog.open()
    }
    function close() { dialog.close() }

    FileDialog {
        id: dialog
        objectName: "fileDialog"
        fileMode: FileDialog.OpenFile
        // Qt 6.4 looks the window up once, when the dialog is made; a page
        // is made before it joins the window, and open() then shows nothing.
        parentWindow: picker.Window.window
        onAccepted: picker.picked(dialog.selectedFile)
    }
}
