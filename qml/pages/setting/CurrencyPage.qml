pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The fiat currency: eight codes, a tick on the chosen one; a tap changes
// every fiat value shown at once. The page stays open after a choice.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property CoinSettingController controller

    title: Tr.t("common_currency_unit")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: card.height + 2 * Ui.h(16)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        SettingCard {
            id: card
            x: Ui.w(16)
            y: Ui.h(16)
            width: parent.width - 2 * Ui.w(16)

            Repeater {
                model: page.controller ? page.controller.currencyNames : []

                SettingRow {
                    id: row

                    required property int index
                    required property string modelData

                    objectName: "currencyRow" + row.index
                    title: row.modelData
                    showTick: true
                    ticked: page.controller.selectedCurrencyName === row.modelData
                    showLine: row.index < page.controller.currencyNames.length - 1
                    onTap: page.controller.switchCoinType(row.index)
                }
            }
        }
    }
}
