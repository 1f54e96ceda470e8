/*
 * Fills the route table for the settings area: each entry ties a route name to a QML page path
 * and, in all but one entry, to the controller type behind that page. Controllers in this area
 * open pages by repeating these names as plain strings, so WalletSettingController's
 * "/walletReport" works only while the entry here is spelled the same. The compiler checks the
 * controller types but not the names or page paths, so a rename has to be carried through by hand.
 */
#include "pages/areas.h"

#include "pages/setting/about_us_controller.h"
#include "pages/setting/batch_create_confirm_controller.h"
#include "pages/setting/batch_create_controller.h"
#include "pages/setting/coin_setting_controller.h"
#include "pages/setting/edit_node_controller.h"
#include "pages/setting/general_setting_controller.h"
#include "pages/setting/group_add_controller.h"
#include "pages/setting/group_edit_controller.h"
#include "pages/setting/language_setting_controller.h"
#include "pages/setting/mine_controller.h"
#include "pages/setting/node_setting_controller.h"
#include "pages/setting/support_controller.h"
#include "pages/setting/terms_controller.h"
#include "pages/setting/theme_setting_controller.h"
#include "pages/setting/wallet_group_controller.h"
#include "pages/setting/wallet_report_controller.h"
#include "pages/setting/wallet_setting_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::setting(RouteTable &table)
{
    table.add<MineController>({.name = u"/settingHome"_s, .page = u"Setting/SettingHomePage"_s});
    table.add<WalletSettingController>({.name = u"/walletSetting"_s, .page = u"Setting/WalletSettingPage"_s});
    table.add<WalletGroupController>({.name = u"/walletGroup"_s, .page = u"Setting/WalletGroupPage"_s, .pageLooksUp = true});
    // WalletGroupController opens this route and the next with a callback that recounts and
    // reloads its list.
    table.add<GroupAddController>({.name = u"/addWalletGroup"_s, .page = u"Setting/GroupAddPage"_s, .pageLooksUp = true});
    table.add<GroupEditController>({.name = u"/editWalletGroup"_s, .page = u"Setting/GroupEditPage"_s, .pageLooksUp = true});
    table.add<WalletReportController>({.name = u"/walletReport"_s, .page = u"Setting/WalletReportPage"_s});
    table.add<BatchCreateController>({.name = u"/batchCreate"_s, .page = u"Setting/BatchCreatePage"_s});
    table.add<BatchCreateConfirmController>({.name = u"/batchCreateConfirm"_s, .page = u"Setting/BatchCreateConfirmPage"_s});
    table.add<GeneralSettingController>({.name = u"/generalSetting"_s, .page = u"Setting/GeneralSettingPage"_s});
    table.add<LanguageSettingController>({.name = u"/language"_s, .page = u"Setting/LanguagePage"_s});
    table.add<CoinSettingController>({.name = u"/currency"_s, .page = u"Setting/CurrencyPage"_s});
    table.add<NodeSettingController>({.name = u"/network"_s, .page = u"Setting/NetworkPage"_s});
    // The name speaks of adding, but the network form also serves to look at a network or change
    // one; no other route in this table leads to it.
    table.add<EditNodeController>({.name = u"/addNetwork"_s, .page = u"Setting/AddNetworkPage"_s});
    table.add<ThemeSettingController>({.name = u"/theme"_s, .page = u"Setting/ThemePage"_s});
    // The only page entered without a controller type, hence addPage() instead of add().
    table.addPage({.name = u"/notificationCenter"_s, .page = u"Setting/NotificationCenterPage"_s});
    table.add<SupportController>({.name = u"/support"_s, .page = u"Setting/SupportPage"_s});
    table.add<TermsController>({.name = u"/terms"_s, .page = u"Setting/TermsPage"_s});
    table.add<AboutUsController>({.name = u"/AboutApplication"_s, .page = u"Setting/AboutApplicationPage"_s});
}
