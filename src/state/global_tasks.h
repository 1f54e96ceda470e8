#pragma once

#include "state/server_notice.h"
#include "store/entities/node_entity.h"
#include "store/store_result.h"

#include <QFuture>
#include <QString>
#include <functional>

// The global data tasks over GlobalDefine and Config: the vote-cache purge
// and the seeding of the built-in networks at start, the network reload
// (endpoint bases, then the chain-instance list, then the selected wallet)
// at start and after every network switch, the switch's clean-up and the
// server's start-up notice.
//
// The store answers synchronously; the service calls answer later on the UI
// thread. A task's future finishes once, with whether the task completed
// (callers chain it with Async::on(context, ...)). An instance list that arrives
// after the endpoint bases changed again belongs to a network no longer
// active and is dropped (false); the newer reload completes instead.
class GlobalTasks
{
public:
    using NoticePresenter = std::function<void(const ServerNotice &)>;

    // Start-up, once the database is open: the purge, the seeding and the
    // network reload, in this order, none awaited.
    static void initData();

    // Empties the vote cache unless the settings flag "isAppInitDelNode" is set.
    static StoreResult<void> isAppInitDelAddressDB();
    // Stores "Mainnet" and "Kelnet" where no network of that name is stored
    // and gives the stored ones the configuration's bases; networks the user
    // added are never touched.
    static StoreResult<void> initNodeList();

    // Loads the active network's bases into GlobalDefine, then (after a
    // successful instance list) the selected wallet, and empties the vote
    // page's capacity cache.
    static QFuture<bool> queryCurrentNode();
    // Fetches the chain's instances and replaces the stored list, keeping
    // the current instance's ticker current (else "TOVC"); sends
    // walletPageShow "shimmer". An empty list changes nothing; a row whose
    // token description does not read fails the whole list.
    static QFuture<bool> initInstanceList();
    // The selected wallet becomes the current wallet.
    static StoreResult<void> initCurrentWallet();

    // After a network switch: the home page empties itself before it
    // reloads, and the vote cache of the old network goes.
    static StoreResult<void> delDbAndShowShimmer();

    // Fetches the server's start-up notice and, when it is enabled, hands it
    // to the presenter. Failures show nothing.
    static QFuture<bool> appMigrateCheck();
    // The root view installs the dialog that shows the notice.
    static void setNoticePresenter(NoticePresenter presenter);

    // The row of a built-in network ("Mainnet" or "Kelnet") from the
    // deployment configuration.
    static NodeEntity builtInNetwork(const QString &name);
};
