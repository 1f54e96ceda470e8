import QtQuick
import Corvid.Kit
import Corvid.Services

// A page asks for a transfer: what, to whom, from which wallet, on which
// chain instance, the fee, and the page's own note (whole, in a box that
// scrolls; a tap copies it), under the origin that asks. "backuped"
// confirms (the password gate follows); cancel answers nothing to the page.
// The same transfer asked for before and not settled is named above the
// details, with what the chain says of it.
DialogFrame {
    id: dialog

    property string origin
    // The exact amount signed, written by the wallet from the page's text.
    property string amountText
    property string tokenName
    property string toAddress
    property string walletAddress
    // The chain instance the page chose: it decides where the coins move.
    property string instanceName
    property int instanceId: 0
    property string feeText
    property string fiatFeeText
    property string txContext
    // The same purchase kept from before: its hash and the wallet's words
    // on it; empty when there is none.
    property string earlierHash
    property string earlierNote

    Accessible.name: Tr.t("authorize_transfer")
    askedByPage: true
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
            objectName: "value"
            width: row.width
            wrapMode: Text.WrapAnywhere
            text: row.value
            size: 13
            color: TovColors.key("c_000000_FFFFFF")
        }
    }

    // The instance by its name and id, or its id alone.
    function instanceText() {
        return dialog.instanceName.length > 0 ? dialog.instanceName + " (" + dialog.instanceId + ")"
                                              : String(dialog.instanceId)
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

        TovText {
            objectName: "earlier"
            visible: dialog.earlierNote.length > 0
            width: parent.width
            text: dialog.earlierNote
            size: 13
            wrapMode: Text.Wrap
            color: TovColors.warning
        }

        DetailRow { label: "payment_details"; value: dialog.tokenName + " " + Tr.t("send") }
        DetailRow { objectName: "instance"; label: "instance_label"; value: dialog.instanceText() }
        DetailRow { label: "receivables_address"; value: dialog.toAddress }
        Tapped {
            objectName: "payer"
            width: parent.width
            onTap: CommonUtils.copy(dialog.walletAddress, Tr.t("copy_to_clipboard"))
            DetailRow { label: "payment_address"; value: dialog.walletAddress }
        }
        DetailRow { label: "miners_fees"; value: dialog.feeText + "\n" + dialog.fiatFeeText }

        Column {
            width: parent.width
            spacing: Ui.h(2)
            TovText {
                text: Tr.t("transfer_context")
                size: 12
                color: TovColors.key("c_575C60_40FFFFFF")
            }
            Rectangle {
                width: parent.width
                height: Ui.h(98)
                radius: Ui.r(6)
                color: TovColors.key("c_F5F7FA_101A25")
                // The box scrolls (it takes a drag from the tap area inside);
                // a tap copies the whole note.
                Flickable {
                    id: contextBox
                    objectName: "contextBox"
                    anchors { fill: parent; margins: Ui.w(6) }
                    contentHeight: copyContext.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Tapped {
                        id: copyContext
                        objectName: "copyContext"
                        width: contextBox.width
                        height: Math.max(contextText.implicitHeight, contextBox.height)
                        Accessible.name: Tr.t("transfer_context")
                        onTap: CommonUtils.copy(dialog.txContext, Tr.t("copy_to_clipboard"))
                        TovText {
                            id: contextText
                            objectName: "context"
                            width: contextBox.width
                            text: dialog.txContext
                            size: 12
                            wrapMode: Text.WrapAnywhere
                            color: TovColors.key("c_000000_FFFFFF")
                        }
                    }
                }
            }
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
