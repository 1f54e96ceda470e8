pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit
import Corvid.Services

// A dropdown over a list of texts, filling its box: the button always shows
// the picked text (first the value it was made with); picking an item shows
// it and reports it through `change`.
//   DropdownButton2Widget { items: groupNames; value: current; onChange: text => picked = text }
Item {
    id: root

    property var items: []
    property string value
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

    MouseArea {
        objectName: "dropdownButton"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.opened ? menu.close() : menu.open()
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.shownText
        Accessible.onPressAction: menu.opened ? menu.close() : menu.open()

        TovText {
            anchors { left: parent.left; right: arrow.left; verticalCenter: parent.verticalCenter }
            text: "  " + root.shownText
            size: 14
            color: TovColors.hint
            elide: Text.ElideRight
            maximumLineCount: 1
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

    Basic.Popup {
        id: menu
        objectName: "dropdownMenu"
        y: root.height
        width: root.width
        height: Math.min(Ui.h(300), list.contentHeight + topPadding + bottomPadding)
        padding: 0
        topPadding: Ui.h(4)
        bottomPadding: Ui.h(4)
        background: TovShadowContainer { radius: Ui.r(5) }

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: root.items
            boundsBehavior: Flickable.StopAtBounds

            delegate: MouseArea {
                id: entry
                required property int index
                required property var modelData
                objectName: "dropdownItem" + entry.index
                width: ListView.view.width
                height: Ui.h(40)
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.pick(entry.modelData)

                Rectangle {
                    anchors.fill: parent
                    color: parent.containsMouse ? TovColors.field : "transparent"
                }

                TovText {
                    anchors { left: parent.left; leftMargin: Ui.w(12); right: parent.right; verticalCenter: parent.verticalCenter }
                    text: entry.modelData
                    size: 14
                    color: TovColors.text
                    elide: Text.ElideRight
                }
            }
        }
    }
}
