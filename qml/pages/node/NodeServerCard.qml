pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// One node server: its wallet and miner addresses (a tap copies one that
// is there) and the instances it maintains, with their roles, in a dropdown.
Item {
    id: card

    required property int index
    required property string walletText
    required property string minerText
    required property bool walletCopyable
    required property bool minerCopyable
    required property var instanceItems
    required property string instanceText

    signal copy(int index, bool miner)

    implicitHeight: box.height + Ui.h(16)

    Rectangle {
        id: box
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Ui.w(15); rightMargin: Ui.w(15); topMargin: Ui.h(16) }
        height: rows.implicitHeight + Ui.h(20)
        radius: Ui.r(10)
        color: TovColors.key("c_FFFFFF_1F2839")
        border.color: TovColors.key("c_ECECEC_1F2839")
        border.width: 1

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(12) }

            Repeater {
                model: [
                    {label: "wallet_address", value: card.walletText, copyable: card.walletCopyable, miner: false},
                    {label: "miner_address", value: card.minerText, copyable: card.minerCopyable, miner: true}
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    width: rows.width
                    height: Ui.h(44)
                    TovText {
                        id: label
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: Math.min(Ui.w(160), parent.width / 2)
                        text: Tr.t(line.modelData.label)
                        size: 15
                        color: TovColors.secondaryText
                        elide: Text.ElideRight
                    }
                    OverFlowText {
                        // A card the list has just made has no width yet: nothing to show.
                        visible: width > 0
                        anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.value
                        size: 15
                    }
                    Tapped {
                        objectName: line.modelData.miner ? "minerAddress" : "walletAddress"
                        visible: line.modelData.copyable
                        anchors { left: label.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                        Accessible.name: line.modelData.value
                        onTap: card.copy(card.index, line.modelData.miner)
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }

            Item { width: 1; height: Ui.h(16) }

            TovText {
                width: parent.width
                text: Tr.t("maintain_instances")
                size: 15
                color: TovColors.secondaryText
                elide: Text.ElideRight
            }

            TovDropDownButton {
                objectName: "instanceMenu"
                width: parent.width
                height: Ui.h(40)
                items: card.instanceItems
                value: card.instanceText
            }
        }
    }
}
