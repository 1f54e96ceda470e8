pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.LockPosition

// "/lockPosition": the free-lock form. "confirm_lock" checks the amount and
// opens the confirmation sheet, whose confirm starts the lock.
FormScaffold {
    id: page

    property string routeName
    required property LockPositionController controller

    title: Tr.t("lock_position")

    actions: [
        Tapped {
            objectName: "lockupListButton"
            width: listText.implicitWidth + Ui.w(16)
            height: Ui.h(40)
            onTap: {
                page.forceActiveFocus()
                page.controller.lockupListAction()
            }
            TovText { id: listText; anchors.centerIn: parent; text: Tr.t("lockup_list"); size: 14; color: TovColors.mainBlue }
        }
    ]

    Connections {
        target: page.controller
        function onAmountReplaced(text) { amountField.text = text }
    }

    Column {
        width: parent.width
        spacing: Ui.h(12)

        Item { width: 1; height: Ui.h(6) }

        Row {
            width: parent.width
            spacing: Ui.w(4)
            TovText {
                id: balanceLabel
                text: Tr.t("freelock_balance")
                size: 14
                color: TovColors.secondaryText
            }
            TovText {
                objectName: "balanceText"
                visible: page.controller.isBalanceLoaded
                width: parent.width - balanceLabel.width - parent.spacing
                text: page.controller.balanceText + (page.controller.balanceText === "-" ? "" : " TOVC")
                size: 14
                elide: Text.ElideRight
            }
            ShimmerValuePlaceholder {
                visible: !page.controller.isBalanceLoaded
                width: Ui.w(100)
                height: Ui.h(20)
            }
        }

        TovTitleText {
            objectName: "walletAddress"
            width: parent.width
            title: Tr.t("wallet_address")
            value: page.controller.walletAddress
            autoSize: true
        }

        TovNormalTextField {
            id: amountField
            objectName: "amountField"
            problem: page.controller.amountErrorKey !== "" ? Tr.t(page.controller.amountErrorKey) : ""
            width: parent.width
            title: Tr.t("lock_position_amount")
            hintText: Tr.t("lock_position_amount_hint")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onChanged: text => page.controller.setAmount(text)
        }
        TovText {
            objectName: "amountError"
            visible: page.controller.amountErrorKey !== ""
            width: parent.width
            text: visible ? Tr.t(page.controller.amountErrorKey) : ""
            color: TovColors.warning
            size: 12
            wrapMode: Text.Wrap
        }

        FormLabel { text: Tr.t("unlock_period"); control: periodMenu }
        DropdownButton2Widget {
            id: periodMenu
            objectName: "periodMenu"
            width: parent.width
            title: Tr.t("unlock_period")
            items: page.controller.periodKeys.map(key => Tr.t(key))   // qmllint disable type
            value: Tr.t(page.controller.periodKeys[0])
            onChange: text => page.controller.changeDay(text)
        }
        Rectangle { width: parent.width; height: 1; color: TovColors.line }

        FormLabel { text: Tr.t("unlock_price"); control: priceMenu }
        DropdownButton2Widget {
            id: priceMenu
            objectName: "priceMenu"
            width: parent.width
            title: Tr.t("unlock_price")
            items: page.controller.priceKeys.map(key => Tr.t(key))   // qmllint disable type
            value: Tr.t(page.controller.priceKeys[0])
            onChange: text => page.controller.changeUsd(text)
        }
        Rectangle { width: parent.width; height: 1; color: TovColors.line }

        TovTitleText {
            objectName: "gasText"
            width: parent.width
            title: "Gas"
            value: page.controller.gasText
            loaded: page.controller.isGasLoaded
        }

        TovText {
            width: parent.width
            text: Tr.t("unlock_tips")
            size: 13
            color: TovColors.mainBlue
            wrapMode: Text.Wrap
        }

        TovFlatButton {
            objectName: "confirmLockButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("confirm_lock")
            onTap: {
                page.forceActiveFocus()
                if (!page.controller.confirmAction())
                    return
                Dialogs.open(confirmSheet, {
                    amountText: page.controller.sheetAmountText,
                    paymentText: "TOVC " + Tr.t("send"),
                    payer: page.controller.walletAddress,
                    feeText: page.controller.gasAmountText,
                    feeFiatText: page.controller.feeFiatText,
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
