import QtQuick
import Corvid.Kit
import Corvid.Services

// A one-line field in a grey box with a thin border.
//   TovBorderTextField { hintText: Tr.t("password"); obscured: true }
Rectangle {
    id: root

    property alias text: field.text
    property alias hintText: field.hintText
    property alias inputFilter: field.inputFilter
    property alias obscured: field.obscured
    property alias field: field
    // The error line under the field, read with it (see KitTextField).
    property alias problem: field.problem
    property int inputMethodHints: Qt.ImhNone

    signal changed(string text)

    implicitWidth: Ui.w(300)
    implicitHeight: field.implicitHeight + Ui.h(6)
    color: TovColors.field
    radius: Ui.r(5)
    border.width: Math.max(1, Ui.r(1))
    border.color: TovColors.line

    KitTextField {
        id: field
        objectName: "input"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Ui.w(15)
        anchors.rightMargin: Ui.w(15)
        anchors.verticalCenterOffset: Ui.h(1.5)
        fontSize: 16
        enabled: root.enabled
        inputMethodHints: root.inputMethodHints
        onEdited: text => root.changed(text)
    }
}
