import QtQuick
import Corvid.Kit

// A check box with its label; a tap on either toggles, and so do Space,
// Enter and a reader's press.
PressableItem {
    id: row

    property bool checked: false
    property string label
    signal toggled()

    name: label
    focusRadius: Ui.r(3)
    onActivated: toggled()
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: activate()

    implicitHeight: Ui.h(40)

    Rectangle {
        id: box
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Ui.w(18)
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
            size: 13
        }
    }

    TovText {
        anchors { left: box.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
        text: row.label
        Accessible.ignored: true
        color: TovColors.secondaryText
        size: 15
        elide: Text.ElideRight
    }

    MouseArea {
        objectName: "checkToggle"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }
}
