/*
 * Performs the store writes of the wallet screens and brings the process's current wallet in line
 * with them. The selecting paths write to the store first and call makeCurrent only after that
 * succeeds, so a failed write leaves the current wallet alone. Store failures travel back as
 * errors, apart from the helpers that return no result type.
 */
#include "wallets/wallet_flow.h"

#include "app/global_define.h"
#include "state/config.h"
#include "store/db_util.h"
#include "wallets/new_wallet.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWalletFlow, "corvid.wallets.flow")

using namespace Qt::StringLiterals;

namespace WalletFlow {

static void makeCurrent(const CreateWalletEntity &wallet)
{
    // The current wallet and the selected id are set together so that they name the same wallet.
    Config::setCurrentWalletEntity(wallet);
    GlobalDefine::setSelectedWalletId(wallet.id);
}

static StoreResult<bool> storeInDefaultGroup(DBUtil &store, CreateWalletEntity &wallet, bool select)
{
    StoreResult<bool> added =
            store.addWalletInGroup(wallet, GlobalDefine::getDefaultGroupName(), select, NewWallet::now());
    if (!added)
        qCWarning(lcWalletFlow).noquote() << "storing the wallet failed:" << added.error().detail;
    return added;
}

StoreResult<bool> addWallet(DBUtil &store, CreateWalletEntity &wallet, bool select)
{
    StoreResult<bool> added = storeInDefaultGroup(store, wallet, select);
    // Tests in turn for a store error, an address already stored, and whether selection was asked
    // for.
    if (added && *added && select)
        makeCurrent(wallet);
    return added;
}

StoreResult<bool> addPageWallet(DBUtil &store, CreateWalletEntity &wallet)
{
    return storeInDefaultGroup(store, wallet, false);
}

StoreResult<void> selectStoredWallet(DBUtil &db, qint64 walletId)
{
    if (auto selected = db.selectWalletById(walletId); !selected)
        return selected;
    // Read after the selection, so the current wallet carries the flags just written.
    const auto stored = db.getCreateWalletById(walletId);
    if (!stored)
        return stored.error();
    if (!stored->isEmpty())
        makeCurrent(stored->first());
    return {};
}

StoreResult<bool> confirmBackup(DBUtil &db, qint64 walletId)
{
    const auto marked = db.markBackedUpAndSelect(walletId);
    if (!marked)
        return marked.error();
    // The result wraps an optional: the outer check is for a store failure, this one for an id
    // without a wallet.
    if (!*marked)
        return false;
    makeCurrent(**marked);
    return true;
}

bool hasStoredWallets(DBUtil &store)
{
    auto all = store.findAllCreateWalletEntity();
    // A failed read counts as having no wallets.
    return all && !all->isEmpty();
}

void markCurrentInstance(DBUtil &db)
{
    auto current = db.getCurrentInstance();
    // A failed read and an empty answer both fall back to this symbol.
    const QString symbol = current && !current->isEmpty() ? current->first().symbol : u"TOVC"_s;
    if (auto marked = db.updateInstanceIsSelectedExceptName(symbol); !marked)
        qCWarning(lcWalletFlow).noquote() << "marking the current instance failed:" << marked.error().detail;
}

}
