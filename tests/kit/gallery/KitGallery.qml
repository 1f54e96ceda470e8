import QtQuick
import Corvid.Kit
import Corvid.Services

// Every component of the kit on one scrolling page, at the window's size.
// Test-only: the gallery test photographs it page by page and checks that
// nothing leaves the window or overlaps. Each shown component is a
// Showcase; dialogs are shown in place, each in a window-sized box.
Rectangle {
    id: gallery

    width: 406
    height: 884
    color: Themes.current.pageBackground

    property alias flickable: flick
    property alias voteMenu: voteMenu
    property alias dropdown: pullDialog

    Component.onCompleted: {
        Ui.windowWidth = Qt.binding(() => gallery.width)
        Ui.windowHeight = Qt.binding(() => gallery.height)
        OverlayHost.layer = overlay
    }

    component Section: Column {
        property string title
        width: parent ? parent.width : 0
        spacing: Ui.h(10)
        TovText {
            objectName: "sectionTitle"
            x: Ui.w(16)
            text: parent.title
            textStyle: TovTextStyle.b1
            color: TovColors.mainBlue
        }
    }

    component Showcase: Item {
        objectName: "showcase"
        x: Ui.w(16)
        width: parent ? parent.width - 2 * Ui.w(16) : 0
        height: childrenRect.height
    }

    // A window-sized box for one dialog or sheet.
    component DialogBox: Item {
        objectName: "showcase"
        width: parent ? parent.width : 0
        height: gallery.height * 0.62
        clip: true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.height + Ui.h(40)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flick.width
            topPadding: Ui.h(16)
            spacing: Ui.h(24)

            Section {
                title: "Text"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(6)
                        TovText { text: "n1 Normal 18"; textStyle: TovTextStyle.n1 }
                        TovText { text: "m1 Medium 18"; textStyle: TovTextStyle.m1 }
                        TovText { text: "t1 Bold 20"; textStyle: TovTextStyle.t1 }
                        TovText { text: "b1 Bold 15"; textStyle: TovTextStyle.b1 }
                        TovText { text: "w1 Link 15"; textStyle: TovTextStyle.w1 }
                        TovText { text: "<b>markup stays plain</b>"; color: TovColors.hint; size: 14 }
                        OverFlowText { width: parent.width; size: 15; text: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ1234567890abcdef" }
                        OverFlowText { width: parent.width / 2; size: 15; text: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ" }
                        OriginText { width: parent.width / 2; size: 15; origin: "https://pay.wallet-connect.swap.example:8443" }
                        TextView { width: parent.width; size: 14; plainText: "0x9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08d4c1e0f3"; color: TovColors.secondaryText }
                        Row {
                            spacing: Ui.w(12)
                            ImageView { width: Ui.w(18); height: Ui.w(18); path: "images/scan_black.svg" }
                            ImageView { width: Ui.w(18); height: Ui.w(18); path: "images/search_glass.svg" }
                            ImageView { width: Ui.w(18); height: Ui.w(18); path: "images/network.svg" }
                            ImageView { width: Ui.w(18); height: Ui.w(18); path: "images/navi_close.svg"; color: TovColors.mainBlue }
                        }
                    }
                }
            }

            Section {
                title: "Buttons"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(10)
                        TovFlatButton { text: "Next" }
                        TovFlatButton { text: "Next (disabled)"; enabled: false }
                        TovFlatButton { text: "Import"; type: TovFlatButton.Border }
                        TovFlatButton { text: "Delete"; color: TovColors.warning; sideMargin: Ui.w(40) }
                        Row {
                            spacing: Ui.w(10)
                            Button { text: "Cancel"; color: "#FFFFFF"; borderColor: TovColors.mainBlue; textColor: TovColors.mainBlue; width: Ui.w(100) }
                            Button { text: "Confirm"; textColor: "#FFFFFF"; width: Ui.w(100) }
                            Button { text: "Disabled"; enabled: false; textColor: "#FFFFFF"; width: Ui.w(100) }
                        }
                        Tapped {
                            width: Ui.w(160)
                            height: Ui.h(24)
                            TovText { text: "Tapped: copy address"; textStyle: TovTextStyle.w1 }
                        }
                    }
                }
            }

            Section {
                title: "Fields"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(12)
                        TovTextField { width: parent.width; hintText: "Wallet name" }
                        TovTextField { width: parent.width; hintText: "Password"; showPasswordLevel: true; text: "Secret#2024" }
                        TovTextField { width: parent.width; hintText: "Passphrase"; showObscureToggle: true; text: "extra words" }
                        TovNormalTextField { width: parent.width; title: "Receiving address"; hintText: "Enter or scan an address"; showScan: true }
                        TovMultiTextField { width: parent.width; maxLines: 6; hintText: "Mnemonic words, separated by spaces"; boxHeight: Ui.h(96) }
                        TovBorderTextField { width: parent.width; hintText: "Backup password"; obscured: true }
                        TovSearchBar { width: parent.width; hintText: "Search tokens" }
                        SearchView { width: parent.width; hintText: "Wallet Password"; text: "password" }
                        WalletSendTextField {
                            width: parent.width
                            height: Ui.h(46)
                            hintText: "Amount"
                            textInset: Ui.w(12)
                            suffix: [ TovText { anchors.verticalCenter: parent ? parent.verticalCenter : undefined; text: "TOVC  "; size: 14 } ]
                        }
                    }
                }
            }

            Section {
                title: "Placeholders and cards"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(12)
                        ShimmerValuePlaceholder { width: Ui.w(140); height: Ui.h(23) }
                        ShimmerContentPlaceholder { width: parent.width }
                        TovTitleText { width: parent.width; title: "Fee"; value: "0.0100 TOVC" }
                        TovTitleText { width: parent.width; title: "Fee (loading)"; value: ""; loaded: false }
                        TovTitleText { width: parent.width; title: "Address (auto size)"; autoSize: true; value: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ" }
                        TovShadowContainer {
                            width: parent.width
                            height: Ui.h(60)
                            TovText { anchors.centerIn: parent; text: "Shadow container"; size: 15 }
                        }
                        TovEmptyWidget { width: parent.width; height: Ui.h(260) }
                    }
                }
            }

            Section {
                title: "Loading and refresh"
                Showcase {
                    Row {
                        spacing: Ui.w(16)
                        LoadingSpinner { width: Ui.w(120); height: Ui.w(120) }
                        Column {
                            spacing: Ui.h(4)
                            RefreshFooter { width: Ui.w(200); loadState: RefreshWidget.Loading }
                            RefreshTextFooter { width: Ui.w(200); loadState: RefreshWidget.Loading }
                            RefreshTextFooter { width: Ui.w(200); loadState: RefreshWidget.Failed }
                            RefreshTextFooter { width: Ui.w(200); loadState: RefreshWidget.Idle }
                        }
                    }
                }
            }

            Section {
                title: "Tab bars"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(12)
                        TabController { id: fixedTabs; length: 4; index: 1; value: 1 }
                        TabBar {
                            width: parent.width
                            height: Ui.h(45)
                            controller: fixedTabs
                            tabs: ["All", "Sent", "Received", "Failed"]
                            labelPadding: 15
                            labelFontSize: 15
                            unselectedLabelFontSize: 15
                            labelColor: TovColors.text
                            unselectedLabelColor: TovColors.text
                            indicatorColor: TovColors.mainBlue
                        }
                        TabController { id: scrollTabs; length: 6; index: 4; value: 4 }
                        TabBar {
                            width: parent.width
                            height: Ui.h(40)
                            isScrollable: true
                            controller: scrollTabs
                            tabs: ["Tokens", "Collectibles", "Votes", "Locks", "Consensus family", "History"]
                            labelPadding: 10
                            labelFontSize: 18
                            unselectedLabelFontSize: 18
                            labelColor: TovColors.text
                            unselectedLabelColor: TovColors.hint
                            indicatorColor: TovColors.text
                        }
                    }
                }
            }

            Section {
                title: "Wallet cards"
                Showcase {
                    Column {
                        width: parent.width
                        WalletCard {
                            width: parent.width
                            isFromMine: false
                            walletName: "Main wallet"
                            walletId: 1
                            currentWalletId: 1
                            amount: "1,024.5000"
                            price: "3,276.80"
                            walletAddress: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"
                        }
                        WalletCard {
                            width: parent.width
                            walletName: "Savings [Watch]"
                            walletId: 2
                            amount: "0.0000"
                            price: "0.00"
                            prefix: "≈ "
                            walletAddress: "NaB3cHaEfGjN8pQrTuVwXyZ9XwYvT4sRu"
                        }
                    }
                }
            }

            Section {
                title: "Popup menus and dropdowns"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(12)
                        WalletEcologyVotePopupmenu {
                            id: voteMenu
                            width: parent.width
                            height: Ui.h(46)
                            rowWidth: gallery.width - Ui.w(62)
                            showNumber: true
                            texts: ["N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr", "NaB3cHaEfGjN8pQrTuVwXyZ9XwYvT4sRu", "", "N9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ1"]
                            controller: PopupMenuController {}
                            onSelect: index => controller.hide()
                            WalletSendTextField {
                                anchors.fill: parent
                                enabled: false
                                text: "Candidate"
                                hintText: ""
                                textInset: Ui.w(12)
                                fillColor: "#FFFFFF"
                            }
                        }
                        DropdownButton2Widget {
                            id: pullDialog
                            width: parent.width
                            items: ["Default", "Savings", "Trading"]
                            value: "Default"
                            Rectangle { anchors.fill: parent; z: -1; color: TovColors.field; radius: Ui.r(7) }
                        }
                        DropDownButtonWidget {
                            width: Ui.w(200)
                            items: ["Wallet", "Exchange", "Game", "Tool"]
                            Rectangle { anchors.fill: parent; radius: Ui.r(5); color: "transparent"; border.color: TovColors.line }
                            TovText { anchors.centerIn: parent; text: "Category ▾"; size: 13 }
                        }
                    }
                }
            }

            Section {
                title: "Form pieces"
                Showcase {
                    Column {
                        width: parent.width
                        spacing: Ui.h(12)
                        CheckRow { label: "Set salt value?" }
                        CheckRow {
                            checked: true
                            wrapLabel: true
                            labelSize: 13
                            label: "I am in a safe place where no camera and no one else can see the screen, and I keep the words to myself."
                        }
                        DetailRows {
                            width: parent.width
                            spacing: Ui.h(14)
                            rows: [
                                {label: "payment_info", value: "TOVC Send"},
                                {label: "payment_address", value: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr", copy: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"},
                                {label: "miners_fees", value: "0.0010 TOVC\n$ 0.10"}
                            ]
                        }
                    }
                }
                DialogBox {
                    BottomSheetFrame {
                        anchors.fill: parent
                        title: "Payment details"
                        TovText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "1.5000 TOVC"; size: 26 }
                        TovFlatButton { width: parent.width; height: Ui.h(45); text: "Complete" }
                    }
                }
                DialogBox {
                    height: gallery.height * 0.8
                    LockTransferDialogWidget {
                        anchors.fill: parent
                        amountText: "100.0 TOVC"
                        paymentText: "TOVC Send"
                        payer: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"
                        feeText: "0.0010 TOVC"
                        feeFiatText: "$ 0.10"
                        contextText: "lock-7"
                        confirmed: () => {}
                    }
                }
            }

            Section {
                title: "Dialogs"
                DialogBox { CustomDialog { anchors.fill: parent; title: "Delete this group?"; message: "Wallets in it move to the default group." } }
                DialogBox { CustomEditDialogWidget { anchors.fill: parent; title: "Wallet Password"; hint: "Wallet Password" } }
                DialogBox { CustomEditDialogWidget { anchors.fill: parent; title: "Wallet Password"; hint: "Wallet Password"; requester: "https://swap.example" } }
                DialogBox { WalletCommonDialog { anchors.fill: parent; type: WalletCommonDialog.Fail; title: "Password verification failed"; message: "Please check the password and enter it again"; leftText: "Cancel"; rightText: "Verify again" } }
                DialogBox { WalletCommonDialog { anchors.fill: parent; title: "Sent"; message: ""; singleButton: true } }
                DialogBox { WalletCommonDialog { anchors.fill: parent; type: WalletCommonDialog.Warning; title: "Earlier transaction"; message: "Your earlier transaction 0x5eed7a3c9d1f40b28e6a51c47d90e3f2b8a64c1d57e09f3a2b6c8d4e1f7a9b0c3 settled on the chain 10 minute(s) ago, but the service's record still does not show it. Send a new one and pay again?"; leftText: "Cancel"; rightText: "Pay again" } }
                DialogBox { TovAlertDialog { anchors.fill: parent; title: "Warning"; message: "Deleting the group cannot be undone."; cancelText: "Cancel"; confirmText: "Confirm" } }
                DialogBox { TovAlertDialog { anchors.fill: parent; isNormalType: true; title: "Notice"; message: "The node will restart its sync."; cancelText: "Cancel"; confirmText: "Confirm" } }
                DialogBox { TovAlertDialog { anchors.fill: parent; detail: true; isNormalType: true; title: "Data"; cancelText: "Close"; confirmText: "Copy"; message: "{\n  \"hash\": \"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\",\n  \"amount\": 1000000000,\n  \"instance\": 3\n}" } }
                DialogBox { TovInputDialog { anchors.fill: parent; title: "Rename wallet"; hint: "Wallet name"; text: "Main wallet"; cancelText: "Cancel"; confirmText: "Confirm" } }
                DialogBox { TovPullDialog { anchors.fill: parent; title: "Move to group"; currentValue: "Default"; items: ["Default", "Savings"]; cancelText: "Cancel"; confirmText: "Confirm" } }
                DialogBox {
                    TovBottomDrawer {
                        anchors.fill: parent
                        title: "Add wallet"
                        Column {
                            width: parent.width
                            padding: Ui.w(20)
                            spacing: Ui.h(12)
                            TovFlatButton { width: parent.width - 2 * parent.padding; text: "Create wallet" }
                            TovFlatButton { width: parent.width - 2 * parent.padding; text: "Restore wallet"; type: TovFlatButton.Border }
                        }
                    }
                }
                DialogBox { ShowModelBottomSheetWidget { anchors.fill: parent; items: ["Copy address", "Edit", "Delete"] } }
                DialogBox { SelectNetDialog { anchors.fill: parent } }
                DialogBox { height: gallery.height * 0.8; UpgradeView { anchors.fill: parent; versionNumberDesc: "V2.1.0"; versionInfo: "1. Faster balance refresh.\n2. Address book search.\n3. Fixes."; forceUpdate: 0 } }
                DialogBox { WalletQrDialog { anchors.fill: parent; address: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr" } }
                DialogBox { height: gallery.height * 0.8; BridgeConnectDialog { anchors.fill: parent; origin: "https://swap.example:443"; website: "Swap Example"; walletName: "Main wallet"; walletAddress: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr" } }
                // Not yet taking presses: it has not stood long enough.
                DialogBox { height: gallery.height * 0.8; BridgeConnectDialog { anchors.fill: parent; standing: false; origin: "https://swap.example:443"; website: "Swap Example"; walletName: "Main wallet"; walletAddress: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr" } }
                DialogBox { height: gallery.height; BridgeTransferDialog { anchors.fill: parent; origin: "https://swap.example:443"; amountText: "1.5000"; tokenName: "TOVC"; toAddress: "N3hPq8LmTz2XwYvK4sRuB9cHaEfGjN1pQa"; walletAddress: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"; feeText: "0.001 TOVC"; fiatFeeText: "$ 0.1"; txContext: "order-7" } }
                DialogBox { height: gallery.height * 0.7; BridgeWalletDialog { anchors.fill: parent; origin: "https://pay.wallet-connect.very-long-subdomain.swap.example:8443"; walletName: "Page wallet" } }
            }
        }
    }

    // Where popup menus open, above the page.
    Item {
        id: overlay
        anchors.fill: parent
        z: 1
    }
}
