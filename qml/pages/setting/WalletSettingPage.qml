import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// A fixed mock-up of wallet management: two tabs (their names are the
// same in every language), a demonstration card on the first, nothing on
// the second, and the management menu behind the more icon.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletSettingController controller

    title: Tr.t("wallet_manage")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    actions: [
        // The management menu hangs under the icon, 48 units a row.
        WalletEcologyVotePopupmenu {
            objectName: "moreButton"
            width: Ui.w(24)
            height: Ui.w(24)
            name: Tr.t("more")
            controller: PopupMenuController { id: moreMenu }
            texts: {
                I18n.rev   // texts of the language in effect
                return page.controller.menuTexts()
            }
            rowWidth: Ui.w(180)
            rowHeight: Ui.h(48)
            onSelect: index => {
                moreMenu.hide()
                page.controller.menuAction(page.controller.menuValue(index))
            }

            SvgImage {
                anchors.fill: parent
                asset: "images/more_black.svg"
                color: TovColors.text
            }
        }
    ]

    TabController { id: groupTabs; length: 2 }

    TabBar {
        id: bar
        objectName: "groupTabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Ui.h(45)
        controller: groupTabs
        tabs: ["默认", "分组1"]
        labelPadding: 15
        labelFontSize: 15
        unselectedLabelFontSize: 15
        labelColor: TovColors.text
        unselectedLabelColor: TovColors.hint
    }

    Item {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        WalletCard {
            objectName: "demoCard"
            visible: groupTabs.index === 0
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Ui.h(12) }
            width: Math.min(parent.width, implicitWidth)
            isFromMine: true
            walletName: "my wallet"
            amount: "0.0000"
            price: "0.00"
            walletAddress: "NXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"
        }
        TovEmptyWidget {
            objectName: "emptyView"
            anchors.fill: parent
            visible: groupTabs.index === 1
        }
    }
}
