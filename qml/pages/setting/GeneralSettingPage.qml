import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The application-wide preferences: language, currency and network in one
// card, the theme and the notifications in a card each.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property GeneralSettingController controller

    title: Tr.t("general_setting")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Column {
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)
        spacing: Ui.h(16)

        SettingCard {
            SettingRow {
                objectName: "languageRow"
                title: Tr.t("international_language")
                onTap: page.controller.openLanguage()
            }
            SettingRow {
                objectName: "currencyRow"
                title: Tr.t("currency_unit")
                onTap: page.controller.openCurrency()
            }
            SettingRow {
                objectName: "networkRow"
                title: Tr.t("node_network")
                showLine: false
                onTap: page.controller.openNetwork()
            }
        }
        SettingCard {
            SettingRow {
                objectName: "themeRow"
                title: Tr.t("theme_style")
                showLine: false
                onTap: page.controller.openTheme()
            }
        }
        SettingCard {
            SettingRow {
                objectName: "notificationRow"
                title: Tr.t("notification_center")
                showLine: false
                onTap: page.controller.openNotificationCenter()
            }
        }
    }
}
