pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit
import Corvid.Services

// A dropdown whose button is the caller's own view; choosing a row closes
// the menu and reports its text. The menu keeps no choice of its own: the
// caller's button shows it.
//   DropDownButtonWidget { items: categories; width: Ui.w(200); onChange: text => controller.setCategory(text)
//                          button: TovText { text: controller.category } }
Item {
    id: root

    property var items: []
    property string title          // names the button for readers; not shown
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

    MouseArea {
        objectName: "dropdownButton"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.opened ? menu.close() : menu.open()
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.title
        Accessible.onPressAction: menu.opened ? menu.close() : menu.open()
    }

    Basic.Popup {
        id: menu
        objectName: "dropdownMenu"
        y: root.height
        width: root.width
        height: Math.min(Ui.h(300), column.implicitHeight)
        padding: 0
        background: TovShadowContainer {
            radius: Ui.r(5)
            shadowColor: Qt.rgba(0, 0, 0, 0.2)
        }

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width

                Repeater {
                    model: root.items

                    MouseArea {
                        id: entry
                        required property int index
                        required property var modelData
                        objectName: "dropdownRow" + entry.index
                        width: column.width
                        height: Ui.h(40)
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            menu.close()
                            root.change(entry.modelData)
                        }

                        Rectangle {
                            anchors.fill: parent
                            anchors.leftMargin: Ui.w(8)
                            anchors.rightMargin: Ui.w(8)
                            color: parent.containsMouse ? TovColors.field : "transparent"
                            radius: Ui.r(3)
                        }

                        TovText {
                            anchors { fill: parent; leftMargin: Ui.w(14); rightMargin: Ui.w(14) }
                            verticalAlignment: Text.AlignVCenter
                            text: entry.modelData
                            size: root.itemFontSize
                            color: TovColors.key("c_000000_FFFFFF")
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Ui.sp(8)
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
