import QtQuick
import Corvid.Kit
import Corvid.Services

// A one-line field with an optional bold label above it, a thin grey
// underline (none with noBorder) and an optional scan icon at the end.
//   TovNormalTextField { title: Tr.t("address"); showScan: true; onScan: ...
//                        onChanged: text => controller.setAddress(text) }
Column {
    id: root

    property string title
    property alias text: field.text
    property alias hintText: field.hintText
    property alias inputFilter: field.inputFilter
    property alias field: field
    // The error line under the field, read with it (see KitTextField).
    property alias problem: field.problem
    property bool showScan: false
    property bool noBorder: false
    property int inputMethodHints: Qt.ImhNone     // numbers, decimal numbers
    property TextStyle titleStyle: TovTextStyle.t1
    property real titleFontSize: 15
    property alias textStyle: field.textStyle
    property alias fontSize: field.fontSize
    property alias hintFontSize: field.hintFontSize

    signal changed(string text)
    signal scan()

    spacing: Ui.h(8)

    TovText {
        objectName: "title"
        Accessible.ignored: true
        visible: root.title.length > 0
        width: parent.width
        text: root.title
        textStyle: root.titleStyle
        size: root.titleFontSize
        wrapMode: Text.Wrap
    }

    Item {
        width: parent.width
        height: Math.max(field.implicitHeight, Ui.h(44))

        KitTextField {
            id: field
            objectName: "input"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            // The text stops 8 units before the scan icon.
            rightPadding: scanButton.visible ? scanButton.width + Ui.w(8) : 0
            fontSize: 16
            enabled: root.enabled
            inputMethodHints: root.inputMethodHints
            onEdited: text => root.changed(text)
            readerName: root.title.length > 0 ? root.title : root.hintText.trim()
            note: root.title.length > 0 ? root.hintText.trim() : ""
        }

        PressArea {
            id: scanButton
            objectName: "scan"
            visible: root.showScan
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Ui.w(24)
            height: Ui.h(20)
            name: Tr.t("scan_code")
            onActivated: root.scan()

            SvgImage {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Ui.w(16)
                height: Ui.w(16)
                asset: "images/scan_black.svg"
                color: TovColors.icon
            }
        }

        Rectangle {
            objectName: "underline"
            visible: !root.noBorder
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Math.max(1, Ui.r(0.5))
            color: TovColors.line
        }
    }
}
