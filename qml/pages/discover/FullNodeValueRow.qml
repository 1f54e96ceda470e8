import QtQuick
import Corvid.Kit

// A label and its value, the value right-aligned on one line and elided in
// the middle when too long, with a thin line below unless it is the last.
// A label longer than its share of the row wraps.
Item {
    id: row

    property string label
    property string value
    property real labelWidth: Math.min(labelText.implicitWidth, width * 0.6)
    property bool showLine: true

    implicitHeight: Math.max(Ui.h(44), labelText.height + Ui.h(16))

    TovText {
        id: labelText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: row.labelWidth
        text: row.label
        size: 14
        color: TovColors.secondaryText
        wrapMode: Text.Wrap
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
