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
    // Only whether a wallet exists decides the route. Wallets whose words
    // were never confirmed stay: one made in a DApp page may exist nowhere
    // else and hold coins, and wallet management offers its backup.
    const auto anyWallet = DBUtil::instance().hasCreateWallet();
    if (!anyWallet)
        return anyWallet.error();
    if (!GlobalDataSp::getIsAppInit())
        return kWelcomePage;
    if (!*anyWallet)
        return kGuideSelect;
    return kMainHome;   // the selection stays; the network reload loads the current wallet
}
