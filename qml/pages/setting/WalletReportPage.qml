pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/walletReport": the number of ordinary wallets, then one row per token
// with what they hold together, as the explorer sends it.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletReportController controller

    title: Tr.t("wallet_report")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: card.height + 2 * Ui.h(12)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        SettingCard {
            id: card
            x: Ui.w(12)
            y: Ui.h(12)
            width: parent.width - 2 * Ui.w(12)

            ReportRow {
                objectName: "countRow"
                label: Tr.t("wallet_count")
                value: String(page.controller.ordinaryWalletCount)
                showLine: page.controller.tokenNames.length > 0
            }
            Repeater {
                model: page.controller.tokenNames

                ReportRow {
                    required property int index
                    required property string modelData

                    objectName: "tokenRow" + index
                    label: modelData + " " + Tr.t("total_sum")
                    value: page.controller.tokenBalances[index] ?? ""
                    showLine: index < page.controller.tokenNames.length - 1
                }
            }
        }
    }
}
