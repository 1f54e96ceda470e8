pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit

// The list a drop-down button opens under itself: a row for each text,
// the keyboard's as well as the pointer's. Opened, it holds the focus
// (starting on the row of `current`); Escape and Tab close only the list,
// and the focus goes back to the button that opened it.
//   DropdownPopup { id: menu; opener: button; items: names; onPicked: text => root.change(text) }
Basic.Popup {
    id: menu

    property var items: []
    property string current
    property PressableItem opener: null
    property real itemFontSize: 13     // design units
    property string rowName: "dropdownRow"
    property color textColor: TovColors.key("c_000000_FFFFFF")
    // Whether the opener showed the keyboard's focus ring when the list opened.
    property bool openedByKeyboard: false

    signal picked(string text)

    function toggle() {
        if (menu.opened) {
            menu.close()
            return
        }
        menu.openedByKeyboard = menu.opener !== null && menu.opener.KeyboardFocus.visible
        menu.open()
    }

    y: menu.opener ? menu.opener.height : 0
    width: menu.opener ? menu.opener.width : 0
    height: Math.min(Ui.h(300), list.contentHeight + topPadding + bottomPadding)
    padding: 0
    focus: true
    background: TovShadowContainer {
        radius: Ui.r(5)
        shadowColor: Qt.rgba(0, 0, 0, 0.2)
    }

    onAboutToShow: {
        list.currentIndex = Math.max(0, menu.items.indexOf(menu.current))
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }
    // The popup's own frame, which readers reach around the list, is named as the list is.
    onOpened: {
        FocusTrail.nameIfNameless(list.parent, list.name)
        if (list.parent)
            FocusTrail.nameIfNameless(list.parent.parent, list.name)
    }

    // Closed, the popup gives the focus to the window's content: the
    // button takes it back.
    onClosed: {
        if (menu.opener && menu.opener.visible)
            menu.opener.forceActiveFocus(menu.openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    MenuList {
        id: list
        objectName: "dropdownList"
        anchors.fill: parent
        name: menu.opener ? menu.opener.name : ""
        model: menu.items
        Keys.onTabPressed: menu.close()
        Keys.onBacktabPressed: menu.close()

        delegate: MenuRow {
            id: entry
            required property int index
            required property var modelData
            objectName: menu.rowName + entry.index
            width: ListView.view.width
            height: Ui.h(40)
            name: String(entry.modelData)
            // The pick first: the button takes the focus back showing it.
            onActivated: {
                menu.picked(String(entry.modelData))
                menu.close()
            }

            TovText {
                anchors { fill: parent; leftMargin: Ui.w(14); rightMargin: Ui.w(14) }
                verticalAlignment: Text.AlignVCenter
                text: entry.name
                size: menu.itemFontSize
                color: menu.textColor
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Ui.sp(8)
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
