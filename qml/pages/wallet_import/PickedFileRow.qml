import QtQuick
import Corvid.Kit

// The file part of an import screen: the label with the file icon, the box
// with the picked file's name (or the hint), and the kit's file picker the
// controller asks for.
Column {
    id: root

    property string shownFileName
    signal pickTapped()
    signal picked(url file)

    // The controller asks for it after dropping the earlier file.
    function openDialog() { picker.open() }

    spacing: Ui.h(10)

    Item {
        width: parent.width
        height: Math.max(label.implicitHeight, Ui.w(24))
        // Here, out of the column's layout.
        FilePicker {
            id: picker
            objectName: "filePicker"
            title: Tr.t("choose_file")
            onPicked: file => root.picked(file)
        }
        TovText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - icon.width - Ui.w(8)
            wrapMode: Text.Wrap
            size: 14
            color: TovColors.secondaryText
            text: Tr.t("data_file_location")
        }
        Tapped {
            id: icon
            objectName: "pickFileButton"
            Accessible.name: Tr.t("choose_file")
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Ui.w(24)
            height: Ui.w(24)
            onTap: root.pickTapped()
            AssetImage { anchors.fill: parent; smooth: true; asset: "images/import_file.png" }
        }
    }
    Rectangle {
        width: parent.width
        height: Ui.h(42)
        radius: Ui.r(4)
        color: TovColors.field
        border.color: TovColors.line
        TovText {
            objectName: "fileName"
            anchors { left: parent.left; right: parent.right; margins: Ui.w(10); verticalCenter: parent.verticalCenter }
            // A long name shrinks before it loses its middle.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Ui.sp(12)
            elide: Text.ElideMiddle
            size: 16
            color: TovColors.hint
            text: root.shownFileName !== "" ? root.shownFileName : Tr.t("select_file_tips")
        }
    }
}
