pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A card of the governance lists (locks, family memberships): a grey box of
// labelled rows, each value on one line elided in the middle, a thin line
// under every row but the last; a tap on a copy row's value copies the
// whole value. With `showAction` an "operate" row ends the card with
// `actionKey` in blue.
//   GovernanceCard { rows: [{label: "serial_number", value: "1"}, {label: "wallet_address", value: a, copy: true}] }
Item {
    id: card

    // {label: translation key, value: text, copy: bool (false), shown: bool (true)}
    property var rows: []
    property bool showAction: false
    property string actionKey: "apply_unlock"

    signal action()

    implicitHeight: box.height + Ui.h(12)

    Rectangle {
        id: box
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Ui.w(15); rightMargin: Ui.w(15); topMargin: Ui.h(12) }
        height: column.implicitHeight + Ui.h(8)
        radius: Ui.r(8)
        color: TovColors.key("c_F7F7F7_1F2839")
        border.color: TovColors.key("c_ECECEC_1F2839")
        border.width: 1

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(12) }
            Repeater {
                model: card.rows
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    readonly property bool copies: line.modelData.copy === true
                    visible: line.modelData.shown !== false
                    width: column.width
                    height: visible ? Ui.h(40) : 0
                    TovText {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        // As wide as the label, up to a little over half the row.
                        width: Math.min(implicitWidth, parent.width * 0.55)
                        text: Tr.t(line.modelData.label)
                        size: 15
                        color: TovColors.secondaryText
                    }
                    OverFlowText {
                        anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        text: line.modelData.value
                        horizontalAlignment: Text.AlignRight
                    }
                    Tapped {
                        visible: line.copies && line.modelData.value.length > 0
                        anchors { left: label.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                        Accessible.name: line.modelData.value
                        onTap: CommonUtils.copy(line.modelData.value, Tr.t("copy_to_clipboard"))
                    }
                    Rectangle {
                        visible: line.index < card.rows.length - 1 || card.showAction
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
            Item {
                visible: card.showAction
                width: column.width
                height: visible ? Ui.h(40) : 0
                TovText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t("operate")
                    size: 15
                    color: TovColors.secondaryText
                }
                Tapped {
                    objectName: "unlockButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: actionText.implicitWidth + Ui.w(12)
                    height: Ui.h(32)
                    onTap: card.action()
                    TovText { id: actionText; anchors.centerIn: parent; text: Tr.t(card.actionKey); size: 15; color: TovColors.mainBlue }
                }
            }
        }
    }
}
