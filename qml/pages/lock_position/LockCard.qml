pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// One lock: a tap on a code, a transaction, an address or a height copies
// it. The own tab's unlockable lock ends with the unlock action.
GovernanceCard {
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

    rows: [
        {label: "serial_number", value: card.serialText},
        {label: "wallet_address", value: card.addressText, copy: true, shown: card.showAddress},
        {label: "lock_position_hash", value: card.hashText, copy: true},
        {label: "lock_position_height", value: card.lockTxText, copy: true},
        {label: "locked_amount", value: card.amountText},
        {label: "unlock_period", value: card.periodText},
        {label: "unlock_height", value: card.heightText, copy: true},
        {label: "unlock_price", value: card.priceText}
    ]
    showAction: card.showUnlock
    onAction: card.unlock(card.index)
}
