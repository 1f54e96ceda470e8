import QtQuick
import Corvid.Kit
import Corvid.Services

// A page asks the wallet to create a wallet (and receive its words) or to
// restore one from words it hands over: the dialog names the site, says the
// wallet will be marked as coming from it, and shows the name it will be
// stored under. Nothing happens before OK, and OK takes a tick in the check
// above it first: OK alone stores a wallet the page controls, so it asks
// for two acts a click aimed at the page cannot give.
DialogFrame {
    id: dialog

    property string origin
    property bool restore: false
    property string walletName

    Accessible.name: title.text
    askedByPage: true
    escapeAction: () => dialog.close(false)

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Ui.w(300)
        topPadding: Ui.h(20)
        bottomPadding: Ui.h(20)
        sidePadding: Ui.w(20)
        spacing: Ui.h(12)

        TovText {
            id: title
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t(dialog.restore ? "bridge_restore_title" : "bridge_create_title")
            size: 17
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        BridgeOriginLine { origin: dialog.origin }

        TovText {
            objectName: "message"
            width: parent.width
            wrapMode: Text.Wrap
            text: Tr.t(dialog.restore ? "bridge_restore_message" : "bridge_create_message", [dialog.origin])
            size: 14
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        TovText {
            objectName: "note"
            width: parent.width
            wrapMode: Text.Wrap
            text: Tr.t("bridge_wallet_note", [dialog.origin])
            size: 14
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        // The name as it will be stored, on one line: a page cannot make it
        // read as more text of the dialog.
        OverFlowText {
            objectName: "walletName"
            width: parent.width
            text: dialog.walletName
            size: 15
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        CheckRow {
            id: consent
            objectName: "consentCheck"
            wrapLabel: true
            label: Tr.t(dialog.restore ? "bridge_restore_consent" : "bridge_create_consent")
            labelSize: 14
            labelColor: TovColors.key("c_000000_FFFFFF")
            onToggled: checked = !checked
        }

        BridgeDialogButtons {
            width: parent.width
            dialog: dialog
            cardColor: card.color
            rightEnabled: consent.checked
        }
    }
}
