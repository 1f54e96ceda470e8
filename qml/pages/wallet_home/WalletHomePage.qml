pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// The wallet tab of the main page: the current wallet with its total, the
// actions, and one row per token of the current instance. The main page
// hands in the controller, which lives as long as it.
Rectangle {
    id: page

    property WalletHomeController controller: null
    readonly property bool hidden: page.controller ? page.controller.isSensitive : false
    readonly property real barHeight: Ui.h(56)

    color: TovColors.field

    Connections {
        target: page.controller
        function onRefreshFinished() { refresher.refreshCompleted() }
        function onWalletSelectSheetRequested() { WalletSelectSheet.showWalletSelectSheet() }
    }

    // The pinned bar: fades in as the header scrolls away. Drawn over the
    // page but made first, so Tab and readers meet it before the header
    // and the list.
    Item {
        id: bar
        objectName: "pinnedBar"
        z: 1
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: page.barHeight

        Rectangle {
            anchors.fill: parent
            color: TovColors.mainBlue
            opacity: page.controller ? page.controller.headerOpacity : 0
        }
        Tapped {
            objectName: "walletMenuButton"
            Accessible.name: Tr.t("change_wallet")
            anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            width: Ui.w(26)
            height: Ui.w(26)
            onTap: page.controller.openWalletSelect()
            SvgImage { anchors.fill: parent; asset: "images/home_menu.svg" }
        }
        Tapped {
            objectName: "instanceBadge"
            Accessible.description: Tr.t("instance_list")
            anchors.centerIn: parent
            width: badge.width
            height: Ui.h(28)
            onTap: page.controller.openNodeSearch()
            Rectangle {
                id: badge
                width: badgeText.implicitWidth + Ui.w(36)
                height: parent.height
                radius: height / 2
                color: TovColors.key("c_33FFFFFF_33FFFFFF")
                TovText {
                    id: badgeText
                    anchors { left: parent.left; leftMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                    text: page.controller ? page.controller.currentSymbol : ""
                    size: 14
                    font.weight: Font.DemiBold
                    color: TovColors.white
                }
                SvgImage {
                    anchors { left: badgeText.right; leftMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
                    width: Ui.w(10)
                    height: Ui.w(10)
                    asset: "images/triangle_down.svg"
                }
            }
        }
        Tapped {
            objectName: "scanButton"
            Accessible.name: Tr.t("scan_qr")
            anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            width: Ui.w(24)
            height: Ui.w(24)
            onTap: page.controller.openScan()
            SvgImage { anchors.fill: parent; asset: "images/home_scan.svg" }
        }
    }

    Flickable {
        id: scroller
        objectName: "homeScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: if (page.controller) page.controller.handleScroll(Math.max(0, contentY), page.barHeight)

        Column {
            id: content
            width: scroller.width

            // The header: name, address and total on blue; the action card overlaps its lower edge.
            Item {
                width: parent.width
                height: Ui.h(275) + Ui.h(50)

                Rectangle {
                    id: header
                    width: parent.width
                    height: Ui.h(275)
                    gradient: Gradient {
                        GradientStop { position: 0; color: TovColors.mainBlue }
                        GradientStop { position: 1; color: TovColors.key("c_3D8EFF_3D8EFF") }
                    }

                    Item {
                        id: nameRow
                        anchors { left: parent.left; right: parent.right; top: parent.top
                                  topMargin: page.barHeight + Ui.h(12); leftMargin: Ui.w(20); rightMargin: Ui.w(20) }
                        height: Ui.h(28)

                        Tapped {
                            objectName: "walletName"
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            width: Math.min(nameText.implicitWidth, parent.width - Ui.w(80))
                            height: nameText.implicitHeight
                            onTap: page.controller.copyName()
                            WalletTitle {
                                id: nameText
                                objectName: "nameText"
                                width: parent.width
                                text: page.controller ? page.controller.walletName : ""
                                watchOnly: Session.watchOnly
                                size: 18
                                weight: Font.DemiBold
                                color: TovColors.white
                            }
                        }
                        Tapped {
                            objectName: "eyeButton"
                            Accessible.name: page.hidden ? Tr.t("show_balance") : Tr.t("hide_balance")
                            anchors { right: more.left; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                            width: Ui.w(24)
                            height: Ui.w(24)
                            onTap: page.controller.changeSensitive()
                            SvgImage {
                                anchors.fill: parent
                                asset: page.hidden ? "images/eye_close.svg" : "images/eye_open.svg"
                                color: TovColors.white
                            }
                        }
                        Tapped {
                            id: more
                            objectName: "moreButton"
                            Accessible.name: Tr.t("wallet_manage")
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: Ui.w(24)
                            height: Ui.w(24)
                            onTap: page.controller.openManage()
                            SvgImage { anchors.fill: parent; asset: "images/home_more.svg" }
                        }
                    }

                    Tapped {
                        id: addressRow
                        objectName: "addressLine"
                        anchors { left: parent.left; leftMargin: Ui.w(20); top: nameRow.bottom; topMargin: Ui.h(8) }
                        width: addressText.implicitWidth + Ui.w(22)
                        height: Ui.h(20)
                        // An imported wallet's address shows once its unlock proved it.
                        readonly property bool shown: page.controller ? page.controller.addressShown : true
                        onTap: shown ? page.controller.copyAddress() : page.controller.unlockAddress()
                        TovText {
                            id: addressText
                            anchors.verticalCenter: parent.verticalCenter
                            text: addressRow.shown ? (page.controller ? page.controller.shortAddress : "")
                                                   : Tr.t("unlock_to_show_address")
                            size: 13
                            color: TovColors.key("c_D9FFFFFF_D9FFFFFF")
                        }
                        SvgImage {
                            visible: addressRow.shown
                            anchors { left: addressText.right; leftMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
                            width: Ui.w(14)
                            height: Ui.w(14)
                            asset: "images/home_copy.svg"
                        }
                    }

                    TovText {
                        objectName: "totalText"
                        anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(20); rightMargin: Ui.w(20)
                                  top: addressRow.bottom; topMargin: Ui.h(22) }
                        elide: Text.ElideRight
                        text: page.hidden ? "*****" : (page.controller ? page.controller.totalText : "")
                        size: 32
                        font.weight: Font.Bold
                        color: TovColors.white
                    }
                }

                Rectangle {
                    id: actionCard
                    anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(16); rightMargin: Ui.w(16)
                              bottom: parent.bottom }
                    height: Ui.h(96)
                    radius: Ui.r(12)
                    color: TovColors.key("c_FFFFFF_1F2839")

                    Row {
                        anchors { fill: parent; topMargin: Ui.h(14) }
                        Repeater {
                            model: [
                                {key: "send", icon: "images/action_send.svg"},
                                {key: "receive", icon: "images/action_receive.svg"},
                                {key: "cross_instance_short", icon: "images/action_cross.svg"},
                                {key: "share", icon: "images/action_share.svg"},
                                {key: "discover", icon: "images/action_discover.svg"}
                            ]
                            HomeAction {
                                id: action
                                required property int index
                                required property var modelData
                                objectName: "action_" + action.modelData.key
                                width: actionCard.width / 5
                                icon: action.modelData.icon
                                label: Tr.t(action.modelData.key)
                                onTap: {
                                    switch (action.index) {
                                    case 0: page.controller.send(); break
                                    case 1: page.controller.receive(); break
                                    case 2: page.controller.crossInstance(); break
                                    case 3: page.controller.share(); break
                                    default: page.controller.openDiscover()
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The "assets" and "NFT" tabs, and the token search.
            Item {
                width: parent.width
                height: Ui.h(52)

                TabController {
                    id: tabs
                    length: 2
                    index: page.controller ? page.controller.tabIndex : 0
                }
                TabBar {
                    objectName: "assetTabs"
                    anchors { left: parent.left; leftMargin: Ui.w(4); verticalCenter: parent.verticalCenter }
                    width: Ui.w(200)
                    controller: tabs
                    tabs: [Tr.t("assets"), "NFT"]
                    labelFontSize: 17
                    unselectedLabelFontSize: 15
                    labelWeight: Font.DemiBold
                    indicatorColor: TovColors.mainBlue
                    onTap: index => page.controller.updateSelectIndex(index)
                }
                Tapped {
                    objectName: "coinSearchButton"
                    Accessible.name: Tr.t("search_text")
                    anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
                    width: Ui.w(28)
                    height: Ui.w(28)
                    onTap: page.controller.openCoinSearch()
                    SvgImage { anchors.fill: parent; asset: "images/home_add.svg"; color: TovColors.text }
                }
            }

            // The rows; placeholders while the first answer is out; the empty view after.
            Rectangle {
                width: parent.width
                height: Math.max(list.height, scroller.height - page.barHeight - Ui.h(52))
                color: TovColors.key("c_FFFFFF_151A26")

                Column {
                    id: list
                    width: parent.width
                    visible: page.controller !== null && page.controller.tabIndex === 0

                    Repeater {
                        model: page.controller ? page.controller.assetList : null
                        AssetRow {
                            id: assetRow
                            required property int index
                            objectName: "assetRow" + assetRow.index
                            width: list.width
                            onTap: page.controller.openAsset(assetRow.index)
                        }
                    }

                    Repeater {
                        model: page.controller && !page.controller.isLoaded && page.controller.assetCount === 0 ? 5 : 0
                        Item {
                            width: list.width
                            height: Ui.h(64)
                            ShimmerContentPlaceholder {
                                anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(16); rightMargin: Ui.w(16)
                                          verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                }

                TovEmptyWidget {
                    objectName: "emptyView"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: Ui.h(300)
                    visible: page.controller !== null && (page.controller.tabIndex === 1
                             || (page.controller.isLoaded && page.controller.assetCount === 0))
                }
            }
        }
    }

    RefreshHeader {
        id: refresher
        target: scroller
        onRefresh: page.controller.refreshDataAction()
    }
}
