// The start-up sequence and the first-route choice.

#include "state/config.h"

#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/sp_util.h"
#include "core/chain_core.h"
#include "core/mnemonic_generator.h"
#include "net/current_wallet.h"
#include "net/http_util.h"
#include "state/global_tasks.h"
#include "state/startup_log.h"
#include "store/db_util.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kWelcomePage = u"/WelcomePage"_s;
const QString kGuideSelect = u"/guideSelect"_s;
const QString kMainHome = u"/mainHome"_s;

// The store announces what its writes change; the process state follows.
void followStoreAnnouncements(DBUtil &db)
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(&db, &DBUtil::selectedWalletIdChanged, &db, &GlobalDefine::setSelectedWalletId);
    QObject::connect(&db, &DBUtil::currentInstanceChanged, &db, &Config::setCurrentInstance);
}

// Deleting wallets leaves their groups' counts behind; count them again.
void recountGroups(DBUtil &db, const QSet<qint64> &groupIds)
{
    for (const qint64 groupId : groupIds) {
        if (const auto counted = db.updateGroupWalletCountById(groupId); !counted)
            qCWarning(lcStartup).noquote() << "Group" << groupId << "not recounted:" << counted.error().detail;
    }
}

}

std::optional<StartupError> Config::init(const std::function<bool()> &startRootView)
{
    // The view toolkit is ready: main made the application object first.
    if (!GlobalDataSp::init())
        return StartupError{u"The settings could not be opened"_s, SpUtil::instance().fileName()};

    HttpUtil::init();
    CurrentWallet::setAddressSource([] { return currentWalletEntity().walletAddress; });

    if (const auto opened = initDB(); !opened)
        return StartupError{u"The wallet database could not be opened"_s, opened.error().detail};
    if (ChainCore::loadLanguage() != 1) {
        return StartupError{u"The mnemonic word list could not be loaded"_s,
                            MnemonicGenerator::defaultAssetDir() + u"/wordlists/english.txt"_s};
    }

    const auto route = getIsInitApp();
    if (!route)
        return StartupError{u"The stored wallets could not be read"_s, route.error().detail};
    setInitialRoute(*route);

    GlobalTasks::appMigrateCheck();
    // The object-storage client of the DApp listing is made where it is used.
    // A desktop window has no orientation or status bar to set; the toast
    // host lives in the root view.
    if (!startRootView())
        return StartupError{u"The main window could not be loaded"_s, {}};
    return std::nullopt;
}

StoreResult<void> Config::initDB(const QString &folder)
{
    DBUtil &db = DBUtil::instance();
    if (auto opened = db.init(folder); !opened)
        return opened;
    followStoreAnnouncements(db);
    GlobalTasks::initData();
    return {};
}

StoreResult<QString> Config::getIsInitApp()
{
    DBUtil &db = DBUtil::instance();
    const bool welcomeFinished = GlobalDataSp::getIsAppInit();
    const auto wallets = db.findAllCreateWalletEntity();
    if (!wallets)
        return wallets.error();
    if (!welcomeFinished)
        return kWelcomePage;
    if (wallets->isEmpty())
        return kGuideSelect;

    const auto unconfirmed = db.getCreateWalletUnBackUp();
    if (!unconfirmed)
        return unconfirmed.error();
    if (unconfirmed->isEmpty())
        return kMainHome;   // the selection stays; the network reload loads the current wallet

    // A wallet whose words were never confirmed may have words nobody wrote
    // down: it goes before anyone can put coins on it.
    QSet<qint64> groupIds;
    for (const CreateWalletEntity &wallet : *unconfirmed) {
        if (!db.deleteWalletById(wallet.id))
            return StoreError::database(u"wallet %1 could not be deleted"_s.arg(wallet.id));
        groupIds.insert(wallet.groupId);
    }
    recountGroups(db, groupIds);

    const auto remaining = db.findAllCreateWalletEntity();
    if (!remaining)
        return remaining.error();
    if (remaining->isEmpty())
        return kGuideSelect;

    CreateWalletEntity newest = remaining->constFirst();
    if (const auto selected = db.selectWalletById(newest.id); !selected)
        return selected.error();
    newest.isSelect = true;
    setCurrentWalletEntity(newest);
    return kMainHome;
}
