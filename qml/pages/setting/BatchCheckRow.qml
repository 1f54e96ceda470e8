import QtQuick
import Corvid.Kit
import Corvid.Services

// A check box with its label (the batch words' safety tick); a tap on either toggles,
// and so do Space, Enter and a reader's press.
PressableItem {
    id: row

    property bool checked: false
    property string label
    signal toggled()

    name: row.label
    focusRadius: Ui.r(3)
    onActivated: toggled()
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: activate()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(Ui.h(44), labelText.implicitHeight + Ui.h(8))

    Rectangle {
        id: box
        objectName: "checkBox"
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
        id: labelText
        anchors { left: box.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
        text: row.label
        wrapMode: Text.Wrap
        Accessible.ignored: true
        color: TovColors.secondaryText
        size: 13
    }

    MouseArea {
        objectName: "checkToggle"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }
}
