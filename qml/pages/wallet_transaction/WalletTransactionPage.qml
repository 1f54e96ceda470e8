pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/walletTransaction": a token's balance and its transfers in four tabs;
// a transfer just sent sits on top of "all" as pending until it settles.
TovScaffold {
    id: page

    property string routeName
    required property WalletTransactionController controller

    title: Tr.t("transaction")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "recordsButton"
            Accessible.name: Tr.t("transaction_record")
            width: Ui.w(40)
            height: Ui.h(40)
            onTap: page.controller.recordsAction()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/wallet_trans_record.svg"; color: TovColors.icon }
        }
    ]

    bottomNavigationBar: [
        Row {
            width: page.width
            height: Ui.h(70)
            padding: Ui.w(16)
            spacing: Ui.w(12)
            TovFlatButton {
                objectName: "receiveButton"
                width: (page.width - Ui.w(44)) / 2
                height: Ui.h(42)
                type: TovFlatButton.Border
                text: Tr.t("receive")
                onTap: page.controller.receiveAction()
            }
            TovFlatButton {
                objectName: "sendButton"
                width: (page.width - Ui.w(44)) / 2
                height: Ui.h(42)
                text: Tr.t("send")
                onTap: page.controller.sendAction()
            }
        }
    ]

    Column {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }

        Rectangle {
            width: parent.width
            height: Ui.h(120)
            color: TovColors.key("c_F0F5FE_151A26")
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Ui.w(20) }
                spacing: Ui.h(6)
                Row {
                    spacing: Ui.w(8)
                    SvgImage {
                        width: Ui.w(26)
                        height: Ui.w(26)
                        asset: page.controller.tokenImg
                    }
                    TovText { anchors.verticalCenter: parent.verticalCenter; text: page.controller.symbol; size: 16; textStyle: TovTextStyle.medium }
                }
                TovText {
                    objectName: "balance"
                    width: parent.width
                    text: page.controller.balanceText
                    size: 26
                    textStyle: TovTextStyle.bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
                TovText {
                    objectName: "fiat"
                    text: "≈ " + page.controller.currencySymbol + " " + page.controller.fiatText
                    size: 13
                    color: TovColors.secondaryText
                }
            }
        }

        TabController { id: tabs; length: 4 }
        TabBar {
            objectName: "tabBar"
            width: parent.width
            height: Ui.h(45)
            controller: tabs
            tabs: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
            labelPadding: 12
            labelFontSize: 15
            unselectedLabelFontSize: 15
        }
        Rectangle { width: parent.width; height: 1; color: TovColors.line }
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        Repeater {
            model: 4
            delegate: TransferTab {
                required property int index
                anchors.fill: parent
                tab: index
                controller: page.controller
                visible: tabs.index === index
            }
        }
    }
}
