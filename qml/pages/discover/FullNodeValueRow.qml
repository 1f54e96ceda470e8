import QtQuick
import Corvid.Kit

// A label and its value on one line, the value right-aligned and elided in
// the middle when too long, with a thin line below unless it is the last.
Item {
    id: row

    property string label
    property string value
    property real labelWidth: Ui.w(150)
    property bool showLine: true

    implicitHeight: Ui.h(44)

    TovText {
        id: labelText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: row.labelWidth
        text: row.label
        size: 14
        color: TovColors.secondaryText
        elide: Text.ElideRight
    }
    OverFlowText {
        objectName: "rowValue"
        anchors { left: labelText.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
        text: row.value
        size: 14
        color: TovColors.text
        horizontalAlignment: Text.AlignRight
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: row.showLine
        color: TovColors.line
    }
}
