pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// One lock: a grey card of labelled rows, each value on one line elided in
// the middle; a tap on a code, a transaction, an address or a height copies
// it. The own tab's unlockable lock ends with the unlock action.
Item {
    id: card

    required property int index
    required property string serialText
    required property string addressText
    required property bool showAddress
    required property string hashText
    required property string lockTxText
    required property string amountText
    required property string periodText
    required property string heightText
    required property string priceText
    required property bool showUnlock

    signal unlock(int index)

    implicitHeight: box.height + Ui.h(12)

    Rectangle {
        id: box
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Ui.w(15); rightMargin: Ui.w(15); topMargin: Ui.h(12) }
        height: rows.implicitHeight + Ui.h(8)
        radius: Ui.r(8)
        color: TovColors.key("c_F7F7F7_1F2839")
        border.color: TovColors.key("c_ECECEC_1F2839")
        border.width: 1

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(12) }
            Repeater {
                model: [
                    {label: "serial_number", value: card.serialText, copy: false, shown: true},
                    {label: "wallet_address", value: card.addressText, copy: true, shown: card.showAddress},
                    {label: "lock_position_hash", value: card.hashText, copy: true, shown: true},
                    {label: "lock_position_height", value: card.lockTxText, copy: true, shown: true},
                    {label: "locked_amount", value: card.amountText, copy: false, shown: true},
                    {label: "unlock_period", value: card.periodText, copy: false, shown: true},
                    {label: "unlock_height", value: card.heightText, copy: true, shown: true},
                    {label: "unlock_price", value: card.priceText, copy: false, shown: true}
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    visible: line.modelData.shown
                    width: rows.width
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
                        visible: line.modelData.copy && line.modelData.value.length > 0
                        anchors { left: label.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                        Accessible.name: line.modelData.value
                        onTap: CommonUtils.copy(line.modelData.value, Tr.t("copy_to_clipboard"))
                    }
                    Rectangle {
                        visible: line.index < 7 || card.showUnlock
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
            Item {
                visible: card.showUnlock
                width: rows.width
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
                    width: unlockText.implicitWidth + Ui.w(12)
                    height: Ui.h(32)
                    onTap: card.unlock(card.index)
                    TovText { id: unlockText; anchors.centerIn: parent; text: Tr.t("apply_unlock"); size: 15; color: TovColors.mainBlue }
                }
            }
        }
    }
}
