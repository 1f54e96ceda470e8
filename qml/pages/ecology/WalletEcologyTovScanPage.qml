import QtQuick
import Corvid.Kit
import Corvid.Ecology

// "/walletEcologyTovScanPage": the chain's totals and the burnt totals in
// two tabs, and the explorer's site at the bottom.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletEcologyTovScanController controller

    title: Tr.t("tov_scan_data")
    appBarColor: TovColors.key("c_F5F7FA_101A25")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()
    bottomNavigationBar: [
        Button {
            objectName: "websiteButton"
            width: page.width
            height: Ui.h(45)
            text: Tr.t("tovscan_website")
            textColor: TovColors.white
            radius: 0
            onTap: page.controller.openWebsite(Tr.t("tov_scan"))
        }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + Ui.h(32)
        clip: true
        Column {
            id: content
            x: Ui.w(15)
            y: Ui.h(16)
            width: parent.width - 2 * Ui.w(15)
            TovScanTabs { width: parent.width; controller: page.controller }
            TovScanCard {
                objectName: "basicCard"
                width: parent.width
                visible: page.controller.selectedTab === 0
                rows: page.controller.basicRows
                loaded: page.controller.basicLoaded
            }
            TovScanCard {
                objectName: "burntCard"
                width: parent.width
                visible: page.controller.selectedTab === 1
                rows: page.controller.burntRows
                loaded: page.controller.burntLoaded
            }
        }
    }
}
