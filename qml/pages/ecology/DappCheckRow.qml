import QtQuick
import Corvid.Kit

// A tick box with its label; a tap on either toggles.
PressableItem {
    id: row

    property bool checked: false
    property string label

    signal toggled()

    name: row.label
    onActivated: row.toggled()
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: row.checked
    implicitWidth: box.width + Ui.w(8) + labelText.implicitWidth
    implicitHeight: Ui.h(32)

    Rectangle {
        id: box
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Ui.w(16)
        height: width
        radius: Ui.r(3)
        color: row.checked ? TovColors.mainBlue : TovColors.key("c_FFFFFF_151A26")
        border.width: Math.max(1, Ui.r(1.5))
        border.color: row.checked ? TovColors.mainBlue : TovColors.hint
        TovText {
            anchors.centerIn: parent
            visible: row.checked
            text: "\u2713"
            Accessible.ignored: true
            color: TovColors.white
            size: 11
        }
    }
    TovText {
        id: labelText
        anchors { left: box.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
        text: row.label
        Accessible.ignored: true
        size: 13
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }
}
