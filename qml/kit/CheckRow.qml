import QtQuick
import Corvid.Kit

// A check box with its label; a tap on either toggles, and so do Space,
// Enter and a reader's press. The label takes what width the row leaves,
// elided on one line unless `wrapLabel`.
//   CheckRow { label: Tr.t("set_salt"); checked: form.salted; onToggled: form.flipSalt() }
PressableItem {
    id: row

    property bool checked: false
    property string label
    property bool wrapLabel: false
    property real boxSize: Ui.w(18)
    property real tickSize: 13
    property real labelSize: 15
    property color labelColor: TovColors.secondaryText
    // Names of the box and of the tap area, for tests to find them.
    property string boxName
    property string toggleName

    signal toggled()

    name: row.label
    focusRadius: Ui.r(3)
    onActivated: row.toggled()
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: row.checked
    Accessible.onToggleAction: row.activate()

    width: parent ? parent.width : implicitWidth
    implicitWidth: box.width + Ui.w(8) + labelText.implicitWidth
    implicitHeight: row.wrapLabel ? Math.max(Ui.h(44), labelText.implicitHeight + Ui.h(8)) : Ui.h(44)

    Rectangle {
        id: box
        objectName: row.boxName
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: row.boxSize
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
            size: row.tickSize
        }
    }

    TovText {
        id: labelText
        anchors { left: box.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
        text: row.label
        Accessible.ignored: true
        color: row.labelColor
        size: row.labelSize
        wrapMode: row.wrapLabel ? Text.Wrap : Text.NoWrap
        elide: row.wrapLabel ? Text.ElideNone : Text.ElideRight
    }

    MouseArea {
        objectName: row.toggleName
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }
}
