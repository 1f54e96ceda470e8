import QtQuick
import Corvid.Kit

// A label on the left and its value on the right, shimmering while the
// value is still loading; a tap on the value runs `tapped`.
Item {
    id: row

    property string label
    property string value
    property bool loading: false
    signal tapped()

    width: parent ? parent.width : 0
    height: Math.max(labelText.implicitHeight, valueText.implicitHeight) + Ui.h(12)

    TovText {
        id: labelText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Ui.w(100)
        text: row.label
        size: 13
        color: TovColors.secondaryText
        wrapMode: Text.Wrap
    }
    TovText {
        id: valueText
        objectName: "value"
        visible: !row.loading
        anchors { left: labelText.right; leftMargin: Ui.w(10); right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        text: row.value
        size: 13
        wrapMode: Text.WrapAnywhere
        MouseArea { anchors.fill: parent; onClicked: row.tapped() }
    }
    ShimmerValuePlaceholder {
        visible: row.loading
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Ui.w(120)
        height: Ui.h(14)
    }
}
