/*
 * Builds the menu from two parallel lists and turns a chosen value into a route. A row number
 * finds its text in menuTexts() and its value in menuValues(), and menuAction() takes the value,
 * not the row.
 */
#include "pages/setting/wallet_setting_controller.h"

#include "app/translator.h"
#include "screens/navigator.h"

using namespace Qt::StringLiterals;

WalletSettingController::WalletSettingController(QObject *parent)
    : PageController(parent)
{
}

QList<int> WalletSettingController::menuValues()
{
    // Same order as the keys in menuTexts(): row 3 is BatchCreate, whose value is 4.
    return {CreateWallet, GroupManagement, WalletReport, BatchCreate};
}

QStringList WalletSettingController::menuTexts() const
{
    QStringList texts;
    for (const QString &key : {u"create_wallet_menu"_s, u"group_management"_s, u"wallet_report"_s, u"batch_create"_s})
        texts << services().translator->translate(key);
    return texts;
}

void WalletSettingController::menuAction(int value)
{
    Navigator *navigator = services().navigator;
    if (!navigator)
        return;
    switch (value) {
    case CreateWallet:
        navigator->open(u"/guideSelect"_s, {{u"isFromSetting"_s, true}});
        break;
    case GroupManagement:
        navigator->open(u"/walletGroup"_s);
        break;
    case WalletReport:
        navigator->open(u"/walletReport"_s);
        break;
    case BatchCreate:
        navigator->open(u"/batchCreate"_s);
        break;
    // menuValue() gives -1 for a row outside the list, which ends here.
    default:
        break;
    }
}
