pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A dropdown over a list of texts, filling its box: the button always shows
// the picked text (first the value it was made with); picking an item shows
// it and reports it through `change`. The button is a combo box to readers,
// named by `title` and telling the pick, and a Tab stop; Space, Enter or
// Down opens the list (see DropdownPopup).
//   DropdownButton2Widget { items: groupNames; value: current; onChange: text => picked = text }
Item {
    id: root

    property var items: []
    property string value
    property string title
    // Set from `value` once, when the view is made.
    property string shownText
    readonly property bool open: menu.opened
    readonly property alias menu: menu

    signal change(string text)

    implicitWidth: Ui.w(315)
    implicitHeight: Ui.h(40)

    Component.onCompleted: shownText = value

    function pick(text) {
        menu.close()
        root.shownText = text === undefined || text === null ? "" : String(text)
        root.change(root.shownText)
    }

    PressArea {
        id: opener
        objectName: "dropdownButton"
        anchors.fill: parent
        name: root.title !== "" ? root.title : root.shownText
        focusRadius: Ui.r(5)
        Accessible.role: Accessible.ComboBox
        Accessible.description: root.title !== "" ? root.shownText : ""
        onActivated: menu.toggle()
        Keys.onDownPressed: menu.toggle()

        TovText {
            anchors { left: parent.left; right: arrow.left; verticalCenter: parent.verticalCenter }
            text: "  " + root.shownText
            size: 14
            // A chosen value, not a placeholder: drawn as text.
            color: TovColors.text
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }

        SvgImage {
            id: arrow
            anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
            width: Ui.w(9)
            height: Ui.w(9)
            rotation: menu.opened ? 90 : -90
            asset: "images/navi_back.svg"
            color: TovColors.hint
        }
    }

    DropdownPopup {
        id: menu
        objectName: "dropdownMenu"
        opener: opener
        items: root.items
        current: root.shownText
        itemFontSize: 14
        rowName: "dropdownItem"
        textColor: TovColors.text
        topPadding: Ui.h(4)
        bottomPadding: Ui.h(4)
        onPicked: text => root.pick(text)
    }
}
