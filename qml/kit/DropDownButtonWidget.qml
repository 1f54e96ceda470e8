pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A dropdown whose button is the caller's own view; choosing a row closes
// the menu and reports its text. The menu keeps no choice of its own: the
// caller's button shows it. The button is a combo box to readers and a Tab
// stop; Space, Enter or Down opens the list (see DropdownPopup).
//   DropDownButtonWidget { items: categories; width: Ui.w(200); onChange: text => controller.setCategory(text)
//                          button: TovText { text: controller.category } }
Item {
    id: root

    property var items: []
    property string title          // names the button for readers; not shown
    property string current        // the text the button shows now, if it is one of the items
    property real itemFontSize: 13 // design units
    default property alias button: buttonSlot.data
    readonly property bool open: menu.opened
    readonly property alias menu: menu

    signal change(string text)

    implicitWidth: Ui.w(200)
    implicitHeight: Ui.h(40)

    Rectangle {
        anchors.fill: parent
        radius: Ui.r(5)
        color: TovColors.key("c_FFFFFF_1F2839")
    }

    Item {
        id: buttonSlot
        anchors.fill: parent
    }

    PressArea {
        id: opener
        objectName: "dropdownButton"
        anchors.fill: parent
        name: root.title
        focusRadius: Ui.r(5)
        Accessible.role: Accessible.ComboBox
        Accessible.description: root.current
        onActivated: menu.toggle()
        Keys.onDownPressed: menu.toggle()
    }

    DropdownPopup {
        id: menu
        objectName: "dropdownMenu"
        opener: opener
        items: root.items
        current: root.current
        itemFontSize: root.itemFontSize
        onPicked: text => root.change(text)
    }
}
