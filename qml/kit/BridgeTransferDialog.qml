import QtQuick
import Corvid.Kit

// A page asks for a transfer: what, to whom, from which wallet, the fee,
// and the page's own note, under the origin that asks. "backuped" confirms
// (the password gate follows); cancel answers nothing to the page.
DialogFrame {
    id: dialog

    property string origin
    // The exact amount signed, written by the wallet from the page's text.
    property string amountText
    property string tokenName
    property string toAddress
    property string walletAddress
    property string feeText
    property string fiatFeeText
    property string txContext

    Accessible.name: Tr.t("authorize_transfer")
    escapeAction: () => dialog.close(false)

    component DetailRow: Column {
        id: row
        property string label
        property string value
        width: parent ? parent.width : 0
        spacing: Ui.h(2)
        TovText {
            text: Tr.t(row.label)
            size: 12
            color: TovColors.key("c_575C60_40FFFFFF")
        }
        TovText {
            width: row.width
            wrapMode: Text.WrapAnywhere
            text: row.value
            size: 13
            color: TovColors.key("c_000000_FFFFFF")
        }
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(Ui.w(335), dialog.width - Ui.w(40))
        topPadding: Ui.h(16)
        bottomPadding: Ui.h(20)
        sidePadding: Ui.w(20)
        spacing: Ui.h(8)

        TovText {
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("authorize_transfer")
            size: 17
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        Rectangle { width: parent.width; height: 1; color: TovColors.key("c_ECECEC_1F2839") }

        BridgeOriginLine { origin: dialog.origin }

        TovText {
            objectName: "amount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            text: dialog.amountText + " " + dialog.tokenName
            size: 22
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        DetailRow { label: "payment_details"; value: dialog.tokenName + " " + Tr.t("send") }
        DetailRow { label: "receivables_address"; value: dialog.toAddress }
        DetailRow { label: "payment_address"; value: dialog.walletAddress }
        DetailRow { label: "miners_fees"; value: dialog.feeText + "\n" + dialog.fiatFeeText }
        DetailRow {
            label: "transfer_context"
            value: dialog.txContext.length > 300 ? dialog.txContext.slice(0, 300) + "…" : dialog.txContext
        }

        Item { width: 1; height: Ui.h(4) }

        BridgeDialogButtons {
            width: parent.width
            dialog: dialog
            rightText: Tr.t("backuped")
            cardColor: card.color
        }
    }
}
