import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletTransaction

// "/walletSend": receiver, amount and remark, the fee and the balance; "next"
// opens the confirmation sheet, whose "complete" starts the send.
TovScaffold {
    id: page

    property string routeName
    required property SendController controller

    title: Tr.t("send")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "addressBookButton"
            visible: page.controller.canSign
            Accessible.name: Tr.t("address_book")
            width: Ui.w(40)
            height: Ui.h(40)
            onTap: page.controller.addressBookAction()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/notebook.svg"; color: TovColors.icon }
        }
    ]

    Connections {
        target: page.controller
        function onAmountReplaced(text) { amountField.text = text }
        function onFieldsCleared() {
            addressField.text = ""
            amountField.text = ""
            remarkField.text = ""
        }
        function onAddressFilled(text) { addressField.text = text }
    }

    WatchOnlyNotice { visible: !page.controller.canSign }

    Flickable {
        visible: page.controller.canSign
        anchors.fill: parent
        contentHeight: form.implicitHeight + Ui.h(40)
        clip: true

        Column {
            id: form
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20) }
            spacing: Ui.h(14)

            Item {
                width: parent.width
                height: Ui.h(32)
                TovText {
                    objectName: "heading"
                    anchors { left: parent.left; right: badge.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                    text: page.controller.symbol + " " + Tr.t("send")
                    size: 18
                    textStyle: TovTextStyle.medium
                    elide: Text.ElideRight
                }
                Rectangle {
                    id: badge
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: badgeText.implicitWidth + Ui.w(16)
                    height: Ui.h(24)
                    radius: height / 2
                    color: TovColors.key("c_E3F0FD_101A25")
                    TovText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: page.controller.instanceBadge
                        size: 12
                        color: TovColors.mainBlue
                    }
                }
            }

            TovNormalTextField {
                id: addressField
                objectName: "addressField"
                problem: page.controller.isAddressError ? Tr.t(page.controller.addressErrorKey) : ""
                width: parent.width
                title: Tr.t("receivables_address")
                hintText: Tr.t("please_intput_transfer_address", [page.controller.symbol])
                // A whole address fits the line, its first letter in sight.
                fontSize: 14
                showScan: true
                onScan: page.controller.scanAction()
                onChanged: text => page.controller.setAddress(text)
            }
            TovText {
                objectName: "addressError"
                Accessible.role: Accessible.AlertMessage
                visible: page.controller.isAddressError
                width: parent.width
                text: visible ? Tr.t(page.controller.addressErrorKey) : ""
                color: TovColors.warning
                size: 12
                wrapMode: Text.Wrap
            }

            FormLabel { text: Tr.t("quantity"); textStyle: TovTextStyle.t1; topPadding: 0; control: amountField }
            Item {
                width: parent.width
                height: Ui.h(44)
                KitTextField {
                    id: amountField
                    objectName: "amountField"
                    problem: page.controller.amountErrorKey !== "" ? Tr.t(page.controller.amountErrorKey) : ""
                    anchors { left: parent.left; right: fiatRow.left; rightMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
                    hintText: "0.0000"
                    readerName: Tr.t("quantity")
                    fontSize: 18
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onEdited: text => page.controller.setAmount(text)
                }
                Row {
                    id: fiatRow
                    objectName: "fiatRow"
                    // Only with a value to show: no "≈" before an empty space.
                    visible: page.controller.amountFiat.length > 0
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Ui.w(4)
                    TovText { text: page.controller.symbol + " ≈"; size: 14 }
                    TovText {
                        objectName: "amountFiat"
                        width: Math.min(implicitWidth, Ui.w(90))
                        text: page.controller.amountFiat
                        size: 14
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                    }
                    TovText { text: page.controller.currencyName; size: 14; color: TovColors.hint }
                }
                Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: TovColors.key("c_ECECEC_1F2839") }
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

            Item {
                width: parent.width
                height: Ui.h(28)
                TovText {
                    objectName: "available"
                    anchors { left: parent.left; right: sendAll.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                    text: Tr.t("available") + " " + page.controller.balanceText + " " + page.controller.symbol
                    size: 13
                    color: TovColors.hint
                    elide: Text.ElideRight
                }
                // "send all" while the balance is known; "read again" once a
                // read gave none.
                Tapped {
                    id: sendAll
                    objectName: page.controller.balanceUnread ? "readAgainButton" : "sendAllButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: sendAllText.implicitWidth + Ui.w(20)
                    height: Ui.h(26)
                    onTap: page.controller.balanceUnread ? page.controller.readBalanceAction() : page.controller.allBtnAction()
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: TovColors.key("c_E3F0FD_101A25")
                        TovText {
                            id: sendAllText
                            anchors.centerIn: parent
                            text: Tr.t(page.controller.balanceUnread ? "read_again" : "send_all")
                            size: 12
                            color: TovColors.mainBlue
                        }
                    }
                }
            }
            TovText {
                objectName: "balanceUnread"
                Accessible.role: Accessible.AlertMessage
                visible: page.controller.balanceUnread
                width: parent.width
                text: visible ? Tr.t("balance_unreadable") : ""
                color: TovColors.warning
                size: 12
                wrapMode: Text.Wrap
            }

            TovNormalTextField {
                id: remarkField
                objectName: "remarkField"
                width: parent.width
                title: Tr.t("remark")
                hintText: Tr.t("descript")
                onChanged: text => page.controller.setRemark(text)
            }

            Column {
                objectName: "feeBlock"
                visible: page.controller.feeLoaded
                width: parent.width
                spacing: Ui.h(6)
                TovText { text: Tr.t("miners_fees"); textStyle: TovTextStyle.t1; size: 15 }
                TovText {
                    objectName: "feeText"
                    text: page.controller.feeText + " TOVC\n" + page.controller.feeFiatLine
                    size: 13
                    color: TovColors.hint
                }
            }

            Item { width: 1; height: Ui.h(10) }

            TovFlatButton {
                objectName: "nextButton"
                width: parent.width
                height: Ui.h(45)
                text: Tr.t("next")
                enabled: page.controller.isNextEnabled
                onTap: {
                    page.forceActiveFocus()
                    Dialogs.open(confirmSheet, {
                        controller: page.controller,
                        amount: page.controller.amountText,
                        receiver: page.controller.addressText,
                        payer: page.controller.payingAddress,
                        fee: page.controller.feeText + " TOVC"
                    })
                }
            }
        }
    }

    Component {
        id: confirmSheet
        SendConfirmSheet {}
    }
}
