import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/walletTransactionDetail": one transfer, as listed and as the node keeps it.
TovScaffold {
    id: page

    property string routeName
    required property WalletTransactionDetailController controller

    readonly property bool loading: !controller.isLoaded

    title: Tr.t("transfer_detail")
    backgroundColor: TovColors.field
    onBack: Navigator.back()

    Flickable {
        anchors.fill: parent
        contentHeight: card.y + card.height + Ui.h(30)
        clip: true

        Rectangle {
            id: card
            x: Ui.w(16)
            y: Ui.h(40)
            width: parent.width - Ui.w(32)
            height: content.implicitHeight + Ui.h(60)
            radius: Ui.r(10)
            color: TovColors.key("c_FFFFFF_1F2839")

            SvgImage {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: Ui.w(43)
                height: Ui.w(43)
                asset: page.controller.titleIcon
            }

            Column {
                id: content
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(16); topMargin: Ui.h(36) }
                spacing: Ui.h(4)

                TovText {
                    objectName: "statusTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Tr.t(page.controller.titleKey)
                    size: 18
                    textStyle: TovTextStyle.medium
                    color: page.controller.titleDark ? TovColors.text : TovColors.secondaryText
                }
                TovText {
                    objectName: "amountLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.controller.amountLine
                    size: 15
                    wrapMode: Text.WrapAnywhere
                }
                Rectangle { width: parent.width; height: 1; color: TovColors.line }
                DetailRow { label: Tr.t("payment_address"); value: page.controller.fromAddress; loading: page.loading; onTapped: page.controller.copy("from") }
                DetailRow { label: Tr.t("receivables_address"); value: page.controller.toAddress; loading: page.loading; onTapped: page.controller.copy("to") }
                Rectangle { width: parent.width; height: 1; color: TovColors.line }
                DetailRow { label: Tr.t("hash"); value: page.controller.hash; loading: page.loading; onTapped: page.controller.copy("hash") }
                DetailRow { label: Tr.t("tx_time"); value: page.controller.txTime; loading: page.loading }
                Rectangle { width: parent.width; height: 1; color: TovColors.line }
                Column {
                    objectName: "recordGroup"
                    visible: !page.controller.hasCause
                    width: parent.width
                    spacing: Ui.h(4)
                    DetailRow { objectName: "blockHeight"; label: Tr.t("block_height"); value: page.controller.blockHeightText; loading: page.loading; onTapped: page.controller.copy("blockHeight") }
                    DetailRow { objectName: "tradeStatus"; label: Tr.t("trade_status"); value: Tr.t(page.controller.statusKey); loading: page.loading }
                    DetailRow { objectName: "eventStatus"; label: Tr.t("event_status"); value: Tr.t(page.controller.statusKey); loading: page.loading }
                    DetailRow { label: Tr.t("event_type"); value: page.controller.eventTypeText; loading: page.loading }
                    DetailRow { label: Tr.t("event_info"); value: page.controller.eventInfoText; loading: page.loading; onTapped: page.controller.copy("eventInfo") }
                    DetailRow { objectName: "fee"; label: Tr.t("gas_cost"); value: page.controller.feeText; loading: page.loading }
                    DetailRow { label: Tr.t("remark_info"); value: page.controller.remarkText; loading: page.loading; onTapped: page.controller.copy("remark") }
                    DetailRow {
                        label: Tr.t("data_content")
                        value: Tr.t("click_view")
                        loading: page.loading
                        onTapped: TovDialogs.showTransDetailContextDialog(Tr.t("close"), Tr.t("copy"), page.controller.rawText,
                                                                         () => page.controller.copy("raw"), Tr.t("data_content"))
                    }
                    Rectangle { width: parent.width; height: 1; color: TovColors.line }
                }
                DetailRow {
                    objectName: "failReason"
                    visible: page.controller.hasCause
                    label: Tr.t("fail_reason")
                    value: page.controller.causeTitle
                    onTapped: TovDialogs.showTransDetailContextDialog(Tr.t("close"), Tr.t("copy"), page.controller.cause,
                                                                     () => page.controller.copy("cause"), Tr.t("fail_reason"))
                }
                Item { width: 1; height: Ui.h(10) }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Ui.w(100)
                    height: Ui.w(100)
                    QrCodeView { anchors.fill: parent; visible: !page.loading; text: page.controller.explorerLink }
                    ShimmerValuePlaceholder { anchors.fill: parent; visible: page.loading }
                }
                // The link and its copy icon wait for the record like every
                // other value: a placeholder until it is loaded.
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: linkRow.width
                    height: linkRow.height
                    ShimmerValuePlaceholder {
                        objectName: "linkPlaceholder"
                        anchors.fill: parent
                        visible: page.loading
                    }
                    Row {
                        id: linkRow
                        objectName: "linkRow"
                        opacity: page.loading ? 0 : 1
                        enabled: !page.loading
                        spacing: Ui.w(6)
                        Tapped {
                            width: linkText.implicitWidth
                            height: Ui.h(24)
                            onTap: page.controller.openExplorer()
                            TovText { id: linkText; anchors.verticalCenter: parent.verticalCenter; text: Tr.t("visit_link"); size: 13; color: TovColors.mainBlue }
                        }
                        Tapped {
                            objectName: "copyLink"
                            Accessible.name: Tr.t("copy_link")
                            width: Ui.h(24)
                            height: Ui.h(24)
                            onTap: page.controller.copy("link")
                            SvgImage { anchors.centerIn: parent; width: Ui.w(16); height: Ui.w(16); asset: "images/wallet_trans_copy.svg" }
                        }
                    }
                }
            }
        }
    }
}
