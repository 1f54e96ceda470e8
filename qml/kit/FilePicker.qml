pragma ComponentBehavior: Bound
import QtCore
import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import Corvid.Kit
import Corvid.Services

// The file picker of every screen that opens a file of the user's, drawn
// over the window: the folder's path under the title, its folders and the
// files the filters let through, one row each (the name, and under it the
// size and date), then Cancel and Open. It opens in the user's home folder.
// Usable by keyboard alone: Tab goes round the parent-folder button, the
// list, Cancel and Open; the arrows move through the rows; Enter or Space
// opens a folder (the list keeps the focus) or picks a file; Backspace goes
// up; Escape closes it. A click chooses a row, a double click opens it.
// Readers hear each row with its kind or size.
//   FilePicker { id: picker; nameFilters: ["Images (*.png *.jpg)"]; onPicked: file => controller.use(file) }
//   picker.open()
Item {
    id: picker

    property string title
    // "Label (*.a *.b)" or bare globs; every file when empty.
    property var nameFilters: []
    property url folder: StandardPaths.writableLocation(StandardPaths.HomeLocation)
    readonly property bool opened: sheet.visible
    // The folder listed, as the picker moved to it.
    property url shownFolder

    signal picked(url file)

    function show(folder) {
        picker.shownFolder = folder
        files.folder = folder
    }

    function open() {
        picker.show(picker.folder)
        sheet.open()
    }
    function close() { sheet.close() }

    // The globs of the filters: "Images (*.png *.jpg)" gives *.png, *.jpg.
    function globs() {
        const found = []
        for (const filter of picker.nameFilters) {
            const inside = /\(([^)]*)\)/.exec(filter)
            for (const glob of (inside ? inside[1] : String(filter)).split(" ")) {
                if (glob !== "")
                    found.push(glob)
            }
        }
        return found
    }

    function enter(index) {
        if (index < 0 || index >= files.count)
            return
        if (files.get(index, "fileIsDir")) {
            picker.show(files.get(index, "fileUrl"))
            list.currentIndex = 0
            list.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const file = files.get(index, "fileUrl")
        sheet.close()
        picker.picked(file)
    }

    function goUp() {
        if (String(files.parentFolder) === "")
            return
        picker.show(files.parentFolder)
        list.currentIndex = 0
    }

    FolderListModel {
        id: files
        nameFilters: picker.globs()
        showDirsFirst: true
        showDotAndDotDot: false
        caseSensitive: false
        sortCaseSensitive: false
    }

    Basic.Popup {
        id: sheet
        objectName: "filePickerSheet"
        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        focus: true
        padding: 0
        closePolicy: Basic.Popup.CloseOnEscape
        background: Rectangle { color: TovColors.key("c_FFFFFF_151A26") }

        onOpened: {
            list.currentIndex = 0
            list.forceActiveFocus(Qt.TabFocusReason)
        }

        Column {
            id: head
            anchors { left: parent.left; right: parent.right; top: parent.top }
            topPadding: Ui.h(12)
            spacing: Ui.h(8)

            TovText {
                objectName: "filePickerTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: picker.title !== ""
                text: picker.title
                size: 17
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
                Accessible.name: picker.title
            }
            Item {
                width: parent.width
                height: Ui.h(40)

                PressArea {
                    id: upButton
                    objectName: "parentFolderButton"
                    anchors { left: parent.left; leftMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                    width: Ui.w(36)
                    height: Ui.w(36)
                    name: Tr.t("parent_folder")
                    enabled: String(picker.shownFolder) !== "file:///"
                    onActivated: picker.goUp()
                    SvgImage {
                        anchors.centerIn: parent
                        width: Ui.w(9)
                        height: Ui.w(17)
                        rotation: 90
                        asset: Themes.dark ? "images/navi_back_white.svg" : "images/navi_back.svg"
                        opacity: upButton.enabled ? 1 : 0.4
                    }
                }
                TovText {
                    objectName: "folderPath"
                    anchors { left: upButton.right; leftMargin: Ui.w(8); right: parent.right; rightMargin: Ui.w(12)
                              verticalCenter: parent.verticalCenter }
                    // The end of a long path is the part that tells folders apart.
                    elide: Text.ElideLeft
                    maximumLineCount: 1
                    text: decodeURIComponent(String(picker.shownFolder).replace(/^file:\/\//, ""))
                    size: 14
                    color: TovColors.secondaryText
                }
            }
            Rectangle { width: parent.width; height: 1; color: TovColors.line }
        }

        MenuList {
            id: list
            objectName: "fileList"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: foot.top }
            model: files
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: picker.title
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Backspace) {
                    picker.goUp()
                    event.accepted = true
                }
            }

            delegate: PressableItem {
                id: row
                required property int index
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property var fileSize
                required property var fileModified

                readonly property url file: row.fileUrl
                readonly property string details: row.fileIsDir
                                                  ? Tr.t("folder")
                                                  : Qt.locale().formattedDataSize(Number(row.fileSize)) + "  "
                                                    + Qt.formatDateTime(row.fileModified, Locale.ShortFormat)

                objectName: "fileRow" + row.index
                width: ListView.view.width
                height: Ui.h(52)
                // The list is the Tab stop; the arrows move between rows,
                // the current one holding the focus.
                activeFocusOnTab: false
                focus: ListView.isCurrentItem
                focusRadius: 0
                name: row.fileName
                Accessible.role: Accessible.MenuItem
                Accessible.description: row.details
                onActivated: picker.enter(row.index)

                Rectangle {
                    anchors.fill: parent
                    color: row.ListView.isCurrentItem || pointer.containsMouse ? TovColors.field : "transparent"
                }
                // A click chooses the row, a double click opens it, as on the desktop.
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: list.currentIndex = row.index
                    onDoubleClicked: row.activate()
                }
                SvgImage {
                    anchors { left: parent.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                    width: Ui.w(9)
                    height: Ui.w(17)
                    rotation: 180
                    visible: row.fileIsDir
                    asset: Themes.dark ? "images/navi_back_white.svg" : "images/navi_back.svg"
                }
                Column {
                    anchors { left: parent.left; leftMargin: Ui.w(32); right: parent.right; rightMargin: Ui.w(14)
                              verticalCenter: parent.verticalCenter }
                    spacing: Ui.h(2)
                    TovText {
                        width: parent.width
                        text: row.fileName
                        size: 15
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                    TovText {
                        width: parent.width
                        text: row.details
                        size: 12
                        color: TovColors.secondaryText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Accessible.ignored: true
                    }
                }
            }
        }

        Row {
            id: foot
            anchors { right: parent.right; rightMargin: Ui.w(16); bottom: parent.bottom; bottomMargin: Ui.h(16) }
            spacing: Ui.w(12)

            Button {
                objectName: "cancelPick"
                width: Ui.w(100)
                text: Tr.t("cancel")
                color: TovColors.key("c_FFFFFF_151A26")
                borderColor: TovColors.mainBlue
                textColor: TovColors.link
                onTap: sheet.close()
            }
            Button {
                objectName: "openPick"
                width: Ui.w(100)
                text: Tr.t("open_file")
                textColor: TovColors.white
                disabledColor: TovColors.disabled
                enabled: list.currentIndex >= 0 && list.currentIndex < files.count
                onTap: picker.enter(list.currentIndex)
            }
        }
    }
}
