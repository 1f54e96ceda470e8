pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.ChainHomology

// "/chainHomology": joining the consensus family. "confirm_join" opens the
// confirmation sheet; its confirm has the node check the wallet, then asks
// for the password and sends the join.
FormScaffold {
    id: page

    property string routeName
    required property ChainHomologyController controller

    title: Tr.t("consensus_family")

    actions: [
        Tapped {
            objectName: "consensusListButton"
            // One line: a long label shrinks a little, then is cut; the
            // title takes the room beside it.
            width: listText.width + Ui.w(16)
            height: Ui.h(40)
            onTap: {
                page.forceActiveFocus()
                page.controller.consensusListAction()
            }
            TovText {
                id: listText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, Ui.w(120))
                text: Tr.t("consensus_list")
                size: 14
                color: TovColors.mainBlue
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Ui.sp(11)
                elide: Text.ElideRight
            }
        }
    ]

    Column {
        width: parent.width
        spacing: Ui.h(20)

        Item { width: 1; height: Ui.h(4) }

        TovTitleText {
            objectName: "walletAddress"
            width: parent.width
            title: Tr.t("wallet_address")
            value: page.controller.walletAddress
            autoSize: true
        }

        TovTitleText {
            objectName: "consensusCurrency"
            width: parent.width
            title: Tr.t("consensus_currency")
            value: "DRAV"
        }

        TovText {
            objectName: "joinCondition"
            width: parent.width
            text: Tr.t("application_requirements", [page.controller.joinVotes, "DRAV"])
            size: 13
            color: TovColors.mainBlue
            wrapMode: Text.Wrap
        }

        TovText {
            objectName: "leaveCondition"
            width: parent.width
            text: Tr.t("cancellation_conditions", [page.controller.leaveVotes, "DRAV"])
            size: 13
            color: TovColors.mainBlue
            wrapMode: Text.Wrap
        }

        TovFlatButton {
            objectName: "confirmJoinButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("confirm_join")
            onTap: {
                page.forceActiveFocus()
                Dialogs.open(confirmSheet, {
                    amountText: "",
                    paymentText: "CF " + Tr.t("send"),
                    payer: page.controller.walletAddress,
                    feeText: page.controller.gasAmountText,
                    feeFiatText: page.controller.gasPriceText,
                    contextText: page.controller.displayContext,
                    confirmed: () => page.controller.submitAction()
                })
            }
        }
    }

    Item { width: 1; height: Ui.h(20) }

    Component {
        id: confirmSheet
        LockTransferDialogWidget {}
    }
}
