pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// One vote of the all-votes list: eight label and value rows; a tap on a
// code, a transaction, an address or a height copies it.
Item {
    id: card

    required property string hashText
    required property string nameText
    required property string voteTxText
    required property string voteAddressText
    required property string beneficiaryText
    required property string nominateText
    required property string unlockHeightText
    required property string amountText

    implicitHeight: box.height

    TovShadowContainer {
        id: box
        anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
        height: rows.implicitHeight

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(12); rightMargin: Ui.w(12) }
            Repeater {
                model: [
                    {label: "vote_code", value: card.hashText, copy: true},
                    {label: "vote_instance", value: card.nameText, copy: false},
                    {label: "vote_hash", value: card.voteTxText, copy: true},
                    {label: "vote_wallet_address", value: card.voteAddressText, copy: true},
                    {label: "beneficiary_wallet_address", value: card.beneficiaryText, copy: true},
                    {label: "super_node", value: card.nominateText, copy: true},
                    {label: "unlock_height", value: card.unlockHeightText, copy: true},
                    {label: "voting_quantity", value: card.amountText, copy: false}
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: rows.width
                    height: Ui.h(45)
                    TovText {
                        anchors { left: parent.left; right: valueText.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                        text: Tr.t(line.modelData.label)
                        size: 15
                        font.weight: Font.DemiBold
                        color: TovColors.secondaryText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    OverFlowText {
                        id: valueText
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Ui.w(134)
                        text: line.modelData.value
                        size: 15
                        horizontalAlignment: Text.AlignRight
                    }
                    Tapped {
                        visible: line.modelData.copy && line.modelData.value !== "- -"
                        anchors { left: valueText.left; right: parent.right; top: parent.top; bottom: parent.bottom }
                        Accessible.name: line.modelData.value
                        onTap: CommonUtils.copy(line.modelData.value, Tr.t("copy_to_clipboard"))
                    }
                    Rectangle {
                        visible: line.index < 7
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
        }
    }
}
