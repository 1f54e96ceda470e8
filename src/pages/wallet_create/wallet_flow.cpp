/*
 * Stores and selects wallets, and keeps the app-wide current wallet in step with the store. The
 * store is written first and the current wallet changes only after that succeeds. Store errors are
 * returned to the caller or logged, not shown to the user.
 */
#include "pages/wallet_create/wallet_flow.h"

#include "app/global_define.h"
#include "app/notifier.h"
#include "state/config.h"
#include "store/db_util.h"
#include "ui/common_utils.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/page_services.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWalletFlow, "corvid.pages.walletflow")

using namespace Qt::StringLiterals;

namespace WalletFlow {

void toast(const PageServices &services, const QString &key)
{
    services.notifier->toastKey(key);
}

// The entity and the selected id are held in two places and must change together.
static void makeCurrent(const CreateWalletEntity &wallet)
{
    Config::setCurrentWalletEntity(wallet);
    GlobalDefine::setSelectedWalletId(wallet.id);
}

// The current wallet changes only if the store reports true and selection was asked for; an error
// or a false goes back unchanged.
StoreResult<bool> addWallet(DBUtil &store, CreateWalletEntity &wallet, bool select)
{
    const QString now = QString::number(CommonUtils::getDateNow());
    StoreResult<bool> added =
            store.addWalletInGroup(wallet, GlobalDefine::getDefaultGroupName(), select, now);
    if (!added)
        qCWarning(lcWalletFlow).noquote() << "storing the wallet failed:" << added.error().detail;
    else if (*added && select)
        makeCurrent(wallet);
    return added;
}

// The row is written unselected and then selected by id, leaving the selection to one store call.
// A failure at either step returns before the current wallet is touched.
StoreResult<void> selectStoredWallet(DBUtil &db, const CreateWalletEntity &wallet)
{
    CreateWalletEntity stored = wallet;
    stored.isSelect = false;
    if (auto put = db.putOneCreateWalletEntity(stored); !put)
        return put.error();
    if (auto selected = db.selectWalletById(stored.id); !selected)
        return selected;
    stored.isSelect = true;
    makeCurrent(stored);
    return {};
}

bool hasStoredWallets(DBUtil &store)
{
    auto all = store.findAllCreateWalletEntity();
    return all && !all->isEmpty();
}

// Falls back to "TOVC" both when the read fails and when no instance is current.
void markCurrentInstance(DBUtil &db)
{
    auto current = db.getCurrentInstance();
    const QString symbol = current && !current->isEmpty() ? current->first().symbol : u"TOVC"_s;
    if (auto marked = db.updateInstanceIsSelectedExceptName(symbol); !marked)
        qCWarning(lcWalletFlow).noquote() << "marking the current instance failed:" << marked.error().detail;
}

void enterMainPage(const PageServices &services)
{
    auto all = services.store->findAllCreateWalletEntity();
    const bool several = all && all->size() > 1;
    services.navigator->replaceAll(u"/mainHome"_s, {{u"toSelectWalletPage"_s, several}});
}

}
