#pragma once

#include "state/startup_error.h"
#include "store/entities/create_wallet_entity.h"
#include "store/entities/instance_list_entity.h"
#include "store/store_result.h"

#include <QString>
#include <functional>
#include <optional>


// Process-wide current state chosen at start-up, the start-up sequence and
// the window set-up.
class Config
{
public:
    // The start-up sequence, once per process, on the UI thread: opens the
    // settings store, readies the HTTP client, opens the database and starts
    // the global data tasks (not awaited), loads the mnemonic word list,
    // chooses the first route, starts the server notice check (not awaited)
    // and calls startRootView, which returns whether the root view loaded.
    // The store and the word list answer synchronously, so nothing here waits
    // on the network. A step that fails ends the sequence with its error and
    // nothing after it runs.
    static std::optional<StartupError> init(const std::function<bool()> &startRootView);
    // Opens the database (the documents folder when `folder` is empty), keeps
    // the store's selection and current-instance announcements in the process
    // state and starts the global data tasks.
    static StoreResult<void> initDB(const QString &folder = {});
    // The first route: "/WelcomePage" until the welcome pages were finished,
    // "/guideSelect" without a wallet, else "/mainHome". Reads no wallet row
    // and changes nothing: unconfirmed wallets are kept.
    static StoreResult<QString> getIsInitApp();

    // The first route the splash page opens: "/WelcomePage" until start-up
    // has chosen.
    static QString initialRoute();
    static void setInitialRoute(const QString &route);

    // The wallet and the chain instance the screens work with (kept by
    // Session, which announces each change).
    static const CreateWalletEntity &currentWalletEntity();
    static void setCurrentWalletEntity(const CreateWalletEntity &wallet);
    static const InstanceListEntity &currentInstance();
    static void setCurrentInstance(const InstanceListEntity &instance);
};
