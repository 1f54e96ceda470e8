import QtQuick
import Corvid.Kit

// One row of a drop-down or popup list: a menu item to readers (named by
// `name`, picked by its press action), picked by a click, Enter or Space.
// As a ListView's delegate it holds the focus while it is the current row,
// so the arrows move through the rows and a reader follows; the row under
// the pointer or the focus is tinted.
//   MenuRow { name: modelData; onActivated: menu.pick(index); TovText { text: modelData } }
PressableItem {
    id: row

    default property alias content: area.data
    property color highlightColor: TovColors.field
    readonly property bool highlighted: area.containsMouse || row.activeFocus

    focus: ListView.view ? ListView.isCurrentItem : false
    focusRadius: 0
    Accessible.role: Accessible.MenuItem

    Rectangle {
        anchors.fill: parent
        color: row.highlighted ? row.highlightColor : "transparent"
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activate()
    }
}
