#include "pages/areas.h"

#include "pages/setting/about_us_controller.h"
#include "pages/setting/coin_setting_controller.h"
#include "pages/setting/general_setting_controller.h"
#include "pages/setting/language_setting_controller.h"
#include "pages/setting/mine_controller.h"
#include "pages/setting/support_controller.h"
#include "pages/setting/terms_controller.h"
#include "pages/setting/theme_setting_controller.h"
#include "pages/setting/wallet_setting_controller.h"
#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::setting(RouteTable &table)
{
    table.add<MineController>({.name = u"/settingHome"_s, .page = u"Setting/SettingHomePage"_s});
    table.add<WalletSettingController>({.name = u"/walletSetting"_s, .page = u"Setting/WalletSettingPage"_s});
    table.notBuilt({.name = u"/walletGroup"_s, .page = u"Setting/WalletGroupPage"_s, .pageLooksUp = true},
                   u"WalletGroupController"_s);
    table.notBuilt({.name = u"/addWalletGroup"_s, .page = u"Setting/GroupAddPage"_s, .pageLooksUp = true},
                   u"GroupAddController"_s);
    table.notBuilt({.name = u"/editWalletGroup"_s, .page = u"Setting/GroupEditPage"_s, .pageLooksUp = true},
                   u"GroupEditController"_s);
    table.notBuilt({.name = u"/walletReport"_s, .page = u"Setting/WalletReportPage"_s},
                   u"WalletReportController"_s);
    table.notBuilt({.name = u"/batchCreate"_s, .page = u"Setting/BatchCreatePage"_s},
                   u"BatchCreateController"_s);
    table.notBuilt({.name = u"/batchCreateConfirm"_s, .page = u"Setting/BatchCreateConfirmPage"_s},
                   u"BatchCreateConfirmController"_s);
    table.add<GeneralSettingController>({.name = u"/generalSetting"_s, .page = u"Setting/GeneralSettingPage"_s});
    table.add<LanguageSettingController>({.name = u"/language"_s, .page = u"Setting/LanguagePage"_s});
    table.add<CoinSettingController>({.name = u"/currency"_s, .page = u"Setting/CurrencyPage"_s});
    table.notBuilt({.name = u"/network"_s, .page = u"Setting/NetworkPage"_s},
                   u"NodeSettingController"_s);
    table.notBuilt({.name = u"/addNetwork"_s, .page = u"Setting/AddNetworkPage"_s},
                   u"EditNodeController"_s);
    table.add<ThemeSettingController>({.name = u"/theme"_s, .page = u"Setting/ThemePage"_s});
    table.addPage({.name = u"/notificationCenter"_s, .page = u"Setting/NotificationCenterPage"_s});
    table.add<SupportController>({.name = u"/support"_s, .page = u"Setting/SupportPage"_s});
    table.add<TermsController>({.name = u"/terms"_s, .page = u"Setting/TermsPage"_s});
    table.add<AboutUsController>({.name = u"/AboutApplication"_s, .page = u"Setting/AboutApplicationPage"_s});
}
