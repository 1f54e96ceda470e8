pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// One membership: a tap on the wallet or the join hash copies the whole
// value. The own tab's card ends with the unlock action; on the all tab
// the status row closes the card.
GovernanceCard {
    id: card

    required property int index
    required property string serialText
    required property string projectText
    required property string addressText
    required property string joinTxText
    required property string votesText
    required property string requiredText
    required property string daysText
    required property string levelText
    required property string statusKey
    required property bool showUnlock

    signal unlock(int index)

    rows: [
        {label: "serial_number", value: card.serialText},
        {label: "equipment_project_name", value: card.projectText},
        {label: "add_wallet_address", value: card.addressText, copy: true},
        {label: "consensus_transaction_hash", value: card.joinTxText, copy: true},
        {label: "consensus_number_votes", value: card.votesText},
        {label: "minimum_number_votes", value: card.requiredText},
        {label: "cumulative_number_day", value: card.daysText},
        {label: "membership_level", value: card.levelText},
        {label: "current_consensus_status", value: Tr.t(card.statusKey)}
    ]
    showAction: card.showUnlock
    onAction: card.unlock(card.index)
}
