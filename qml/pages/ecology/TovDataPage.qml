import QtQuick
import Corvid.Kit
import Corvid.Ecology

// "/tovData": the explorer statistics of the discover hub, in the page
// frame with shadowed cards and the main button under them.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletEcologyTovScanController controller

    title: Tr.t("tov_scan_data")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + Ui.h(32)
        clip: true
        Column {
            id: content
            x: Ui.w(15)
            y: Ui.h(16)
            width: parent.width - 2 * Ui.w(15)
            spacing: Ui.h(12)
            TovScanTabs {
                width: parent.width
                controller: page.controller
                color: "transparent"
                selectedColor: TovColors.mainBlue
                underline: true
            }
            TovScanCard {
                objectName: "basicCard"
                width: parent.width
                visible: page.controller.selectedTab === 0
                rows: page.controller.basicRows
                loaded: page.controller.basicLoaded
                rowHeight: Ui.h(68)
                titleSize: 16
                valueSize: 16
                titleColor: TovColors.text
                valueColor: TovColors.hint
            }
            TovScanCard {
                objectName: "burntCard"
                width: parent.width
                visible: page.controller.selectedTab === 1
                rows: page.controller.burntRows
                loaded: page.controller.burntLoaded
                rowHeight: Ui.h(68)
                titleSize: 16
                valueSize: 15
                titleColor: TovColors.text
                valueColor: TovColors.hint
            }
            Item { width: 1; height: Ui.h(36) }
            TovFlatButton {
                objectName: "websiteButton"
                width: parent.width
                height: Ui.h(42)
                text: Tr.t("tovscan_website")
                onTap: page.controller.openWebsite("TovScan")
            }
        }
    }
}
