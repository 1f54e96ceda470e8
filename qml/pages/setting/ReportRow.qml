import QtQuick
import Corvid.Kit
import Corvid.Services

// One row of the wallet report: a label, and its value in grey at the end.
Item {
    id: row

    property string label
    property string value
    property bool showLine: true

    width: parent ? parent.width : 0
    height: Ui.h(52)

    TovText {
        id: labelText
        objectName: "label"
        anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, row.width - Ui.w(32) - Ui.w(40) - Math.min(valueText.implicitWidth, row.width / 2))
        elide: Text.ElideRight
        text: row.label
        size: 16
        font.weight: Font.Medium
    }
    TovText {
        id: valueText
        objectName: "value"
        anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, row.width / 2)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        text: row.value
        size: 15
        color: TovColors.secondaryText
    }
    Rectangle {
        visible: row.showLine
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: Ui.w(10); rightMargin: Ui.w(10) }
        height: Math.max(1, Ui.h(0.5))
        color: TovColors.line
    }
}
