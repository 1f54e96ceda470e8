import QtQuick
import Corvid.Kit
import Corvid.Services

// A cost line of the deployment form: the label and ":" in a 90-unit
// column, the value beside it.
Item {
    id: row

    property string label
    property string value

    width: parent ? parent.width : 0
    height: Math.max(labelText.implicitHeight, valueText.implicitHeight) + Ui.h(10)

    TovText {
        id: labelText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Ui.w(90)
        elide: Text.ElideRight
        text: row.label + ":"
        size: 14
        color: TovColors.secondaryText
    }
    TovText {
        id: valueText
        objectName: "value"
        anchors { left: labelText.right; right: parent.right; verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: row.value
        size: 14
    }
}
