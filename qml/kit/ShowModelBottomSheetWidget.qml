pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// An action sheet: a white group of actions and, under it, "cancel". A tap
// on an action closes the sheet and then reports the action's index; cancel
// (or a tap beside the sheet) just closes it. An action whose text is the
// translated "delete" is drawn in green-blue, the others in blue.
//   TovDialogs.showModelBottomSheet([Tr.t("copy_address"), Tr.t("edit")], index => ...)
DialogFrame {
    id: sheet

    property var items: []
    property var selectAction: null
    readonly property real bottomInset: 0     // the desktop window has no bottom inset
    readonly property real sheetHeight: Ui.h(60 * items.length + 85) + bottomInset
    // Built once: the rows keep the texts they were made with.
    property var rows: []

    barrierDismissible: true
    bottomSheet: true
    Accessible.name: Tr.t("operate")
    Component.onCompleted: rows = items.slice()

    function select(index) {
        sheet.close(undefined)
        if (typeof sheet.selectAction === "function")
            sheet.selectAction(index) // qmllint disable type
    }

    Item {
        id: body
        objectName: "sheetBody"
        anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
        height: sheet.sheetHeight
        y: parent.height - height + slide

        property real slide: sheet.sheetHeight
        Component.onCompleted: slide = 0
        Behavior on slide { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Rectangle {
            id: group
            width: parent.width
            height: actions.height
            radius: Ui.r(8)
            color: TovColors.key("c_FFFFFF_1F2839")

            Column {
                id: actions
                width: parent.width

                Repeater {
                    model: sheet.rows

                    Column {
                        id: entry
                        required property int index
                        required property var modelData
                        width: actions.width

                        PressArea {
                            objectName: "sheetItem" + entry.index
                            width: parent.width
                            height: Ui.h(59)
                            name: entry.modelData
                            focusRadius: 0
                            onActivated: sheet.select(entry.index)

                            TovText {
                                objectName: "label"
                                anchors.centerIn: parent
                                width: parent.width - Ui.w(30)
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: entry.modelData
                                Accessible.ignored: true
                                size: 18
                                color: entry.modelData === Tr.t("delete") ? TovColors.key("c_007D66_04C09F") : TovColors.link
                            }
                        }

                        Rectangle {
                            x: Ui.w(15)
                            width: parent.width - Ui.w(30)
                            height: Math.max(1, Ui.h(0.5))
                            color: TovColors.line
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "sheetCancel"
            anchors { top: group.bottom; topMargin: Ui.h(8) }
            width: parent.width
            height: Ui.h(59)
            radius: Ui.r(8)
            color: TovColors.key("c_FFFFFF_1F2839")

            PressArea {
                anchors.fill: parent
                name: Tr.t("cancel")
                focusRadius: parent.radius
                onActivated: sheet.close(undefined)
            }

            TovText {
                anchors.centerIn: parent
                Accessible.ignored: true
                text: Tr.t("cancel")
                size: 18
                color: TovColors.text
            }
        }
    }
}
