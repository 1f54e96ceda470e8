import QtQuick
import Corvid.Kit
import Corvid.Services

// The filled, outlined field of the transfer and governance forms, with an
// optional view at its end (unit label, picker arrow, "all" button). A
// disabled field shows its text and takes no input: a read-only value box.
//   WalletSendTextField { height: Ui.h(46); fontSize: 14; fillColor: ...; textColor: ...
//                         suffix: [ TovText { text: "TOVC" } ] }
Rectangle {
    id: root

    property alias text: field.text
    property string hintText
    property alias inputFilter: field.inputFilter
    property alias suffix: suffixSlot.data
    property alias field: field
    // The error line under the field, read with it (see KitTextField).
    property alias problem: field.problem
    property real fontSize: 14
    property real textInset: 0
    property color fillColor: TovColors.field
    property color textColor: TovColors.text
    property var borderColor: undefined      // default: light grey, none in the dark theme
    property real maxSuffixWidth: Ui.w(116)
    property real maxSuffixHeight: Ui.h(40)
    property int inputMethodHints: Qt.ImhNone

    signal changed(string text)

    implicitWidth: Ui.w(300)
    implicitHeight: Ui.h(46)
    color: fillColor
    radius: Ui.r(6)
    border.width: Math.max(1, Ui.r(0.5))
    border.color: borderColor !== undefined && borderColor !== null ? borderColor
                  : ThemeColor.dark ? "transparent" : "#E4E1E1"

    KitTextField {
        id: field
        objectName: "input"
        anchors { left: parent.left; right: suffixSlot.left; verticalCenter: parent.verticalCenter }
        leftPadding: root.textInset
        rightPadding: root.textInset
        fontSize: root.fontSize
        color: root.textColor
        hintText: " " + root.hintText
        hintColor: TovColors.key("c_AAAAAA_999999")
        readOnly: !root.enabled
        inputMethodHints: root.inputMethodHints
        onEdited: text => root.changed(text)
    }

    // As high as the box (at most maxSuffixHeight), centred in it: its view
    // takes the slot's height (parent.height) and centres itself in it.
    Item {
        id: suffixSlot
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.min(childrenRect.width, root.maxSuffixWidth)
        height: Math.min(root.height, root.maxSuffixHeight)
        clip: true
    }
}
