pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// The wallet switcher's body, the same in the sheet and on the page: the
// bar of its mode, the group tabs and one wallet list per group.
Item {
    id: view

    required property WalletSelectController controller
    // The controller may be gone while the kept page is off screen.
    readonly property bool fromMine: view.controller ? view.controller.isFromMine : false
    readonly property var names: view.controller ? view.controller.groupNames : []
    readonly property int selected: view.controller ? view.controller.selectIndex : 0
    // Closes the sheet (switch mode) or the page (settings mode).
    signal closeRequested()
    // The name of the wallet last tapped.
    property string tappedName

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Ui.h(52)

        Tapped {
            objectName: view.fromMine ? "backButton" : "addButton"
            Accessible.name: view.fromMine ? Tr.t("back") : Tr.t("add_wallet")
            anchors { left: parent.left; leftMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: view.fromMine ? view.closeRequested() : view.controller.addWallet()
            SvgImage {
                anchors.fill: parent
                asset: view.fromMine ? "images/navi_back.svg" : "images/home_add.svg"
                color: TovColors.text
            }
        }
        TovText {
            objectName: "switcherTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Ui.w(100))
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Tr.t(view.fromMine ? "wallet_manage" : "wallet_select")
            size: 18
            font.weight: Font.DemiBold
            color: TovColors.text
        }
        Tapped {
            objectName: view.fromMine ? "menuButton" : "closeButton"
            Accessible.name: view.fromMine ? Tr.t("more") : Tr.t("close")
            anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: {
                if (!view.fromMine) {
                    view.closeRequested()
                    return
                }
                TovDialogs.showModelBottomSheet(view.controller.menuTexts(),
                                                index => view.controller.menuAction(index))
            }
            SvgImage {
                anchors.fill: parent
                asset: view.fromMine ? "images/home_more.svg" : "images/navi_close.svg"
                color: TovColors.text
            }
        }
    }

    TabController {
        id: tabs
        length: view.names.length
        index: view.selected
    }

    TabBar {
        id: tabBar
        objectName: "groupTabs"
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        visible: view.names.length > 0
        height: visible ? implicitHeight : 0
        controller: tabs
        tabs: view.names
        isScrollable: true
        labelWeight: Font.DemiBold
        indicatorColor: TovColors.mainBlue
        onTap: index => view.controller.updateSelectIndex(index)
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom; topMargin: Ui.h(8) }

        TovEmptyWidget {
            anchors.fill: parent
            visible: view.names.length === 0
        }

        Repeater {
            model: view.names.length

            Item {
                id: group
                required property int index
                // Each load makes the tabs' cards anew: followed through the list.
                readonly property WalletGroupCards wallets: view.controller
                                                            ? view.controller.groupCards[group.index] ?? null : null
                anchors.fill: parent
                visible: group.index === view.selected

                TovEmptyWidget {
                    anchors.fill: parent
                    visible: list.count === 0
                }

                ListView {
                    id: list
                    objectName: "walletList" + group.index
                    anchors.fill: parent
                    clip: true
                    model: group.wallets ? group.wallets.cards : null
                    Component.onCompleted: list.positionViewAtIndex(group.wallets ? group.wallets.initialPosition : 0,
                                                                    ListView.Beginning)

                    delegate: Tapped {
                        id: card
                        required property int index
                        required property var walletId
                        required property string nameText
                        required property int walletType
                        required property string shownAddress
                        required property string amountText
                        required property string priceText
                        objectName: "walletCard" + card.index
                        width: list.width
                        height: walletCard.implicitHeight
                        onTap: {
                            view.tappedName = card.nameText
                            view.controller.tapWallet(group.index, card.index)
                        }

                        // At its own width: its card picture keeps its proportions.
                        WalletCard {
                            id: walletCard
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(parent.width, implicitWidth)
                            isFromMine: view.fromMine
                            currentWalletId: view.controller ? view.controller.currentWalletId : -1
                            walletId: card.walletId
                            walletName: card.nameText
                            walletType: card.walletType
                            amount: card.amountText
                            price: card.priceText
                            walletAddress: card.shownAddress
                        }
                    }
                }
            }
        }
    }
}
