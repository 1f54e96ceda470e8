#include "state/global_tasks.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/models/wallet_instance_item_data_entity.h"
#include "state/config.h"
#include "state/session.h"
#include "state/startup_log.h"
#include "store/db_util.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

const QString kMainnet = u"Mainnet"_s;
const QString kKelnet = u"Kelnet"_s;
const QString kNativeSymbol = u"TOVC"_s;

// Counts the changes of the endpoint bases, so an answer from the bases
// before the last change is known as stale.
quint64 &endpointGeneration()
{
    static quint64 generation = 0;
    return generation;
}

GlobalTasks::NoticePresenter &noticePresenter()
{
    static GlobalTasks::NoticePresenter presenter;
    return presenter;
}

template<typename T>
bool logged(const StoreResult<T> &result, const char *what)
{
    if (!result)
        qCWarning(lcStartup).noquote() << what << "failed:" << result.error().detail;
    return result.ok();
}

bool sameBases(const NodeEntity &a, const NodeEntity &b)
{
    return a.scanUrl == b.scanUrl && a.nodeUrl == b.nodeUrl && a.serviceUrl == b.serviceUrl
           && a.domainUrl == b.domainUrl;
}

StoreResult<void> purgeVoteCache()
{
    DBUtil &db = DBUtil::instance();
    const auto votes = db.findNodeVoteInfo();
    if (!votes)
        return votes.error();
    if (!votes->isEmpty() && !db.deleteNodeVoteInfoAll())
        return StoreError::database(u"the vote cache could not be emptied"_s);
    return {};
}

// One stored instance row of a server row, or nothing when the row's token
// description (JSON text inside the row) is missing or does not read: such a
// row would be stored with ids 0 and could become the current instance.
std::optional<InstanceListEntity> instanceRow(const InstanceList &server)
{
    InstanceItemDataEntity data;
    try {
        data = InstanceItemDataEntity::fromText(server.data.value_or(QString()));
    } catch (const JsonTypeError &error) {
        qCWarning(lcStartup).noquote() << "Instance" << server.symbol.value_or(QString())
                                       << "has an unreadable description:" << error.what();
        return std::nullopt;
    }
    InstanceListEntity row;
    row.instanceId = data.instanceId.value_or(0);
    row.tokenId = data.id.value_or(0);
    row.name = data.name.value_or(QString());
    row.appName = server.appName.value_or(QString());
    row.symbol = server.symbol.value_or(QString());
    return row;
}

// Marks current the rows of the previous current ticker, else those of the
// native coin.
void markCurrent(QList<InstanceListEntity> &rows, const QList<InstanceListEntity> &previous)
{
    const auto markWhere = [&rows](const QString &symbol) {
        bool any = false;
        for (InstanceListEntity &row : rows) {
            row.isCurrent = row.symbol == symbol;
            any |= row.isCurrent;
        }
        return any;
    };
    if (previous.isEmpty() || !markWhere(previous.constFirst().symbol))
        markWhere(kNativeSymbol);
}

// Replaces the stored list with the server's; true when it was stored.
bool storeInstances(const QList<InstanceList> &server)
{
    DBUtil &db = DBUtil::instance();
    const auto previous = db.getCurrentInstance();
    if (!logged(previous, "Reading the current instance"))
        return false;

    // One unreadable row ends the reload: the stored list stays as it was.
    QList<InstanceListEntity> rows;
    rows.reserve(server.size());
    for (const InstanceList &item : server) {
        const std::optional<InstanceListEntity> row = instanceRow(item);
        if (!row)
            return false;
        rows << *row;
    }
    for (const InstanceListEntity &row : std::as_const(rows)) {
        if (row.symbol == kNativeSymbol)
            GlobalDefine::setNativeTokenId(row.tokenId);
    }
    markCurrent(rows, *previous);
    if (!logged(db.replaceInstanceList(rows), "Storing the instance list"))
        return false;

    // The stored rows carry their ids now; of several current rows the last wins.
    for (const InstanceListEntity &row : std::as_const(rows)) {
        if (row.isCurrent)
            Config::setCurrentInstance(row);
    }
    NoticeUtil::send(EnumNoticeEventType::walletPageShow, u"shimmer"_s);
    return true;
}

}

void GlobalTasks::initData()
{
    (void)logged(isAppInitDelAddressDB(), "The start-up vote-cache purge");
    (void)logged(initNodeList(), "Seeding the built-in networks");
    queryCurrentNode();
}

StoreResult<void> GlobalTasks::isAppInitDelAddressDB()
{
    if (GlobalDataSp::getIsAppInitDelNode())
        return {};
    return purgeVoteCache();
}

NodeEntity GlobalTasks::builtInNetwork(const QString &name)
{
    const DeployConfig::NetworkBases bases = DeployConfig::network(name);
    NodeEntity node;
    node.networkName = name;
    node.selectNode = name;
    node.scanUrl = bases.scanUrl;
    node.nodeUrl = bases.nodeUrl;
    node.serviceUrl = bases.serviceUrl;
    node.domainUrl = bases.domainUrl;
    return node;
}

StoreResult<void> GlobalTasks::initNodeList()
{
    DBUtil &db = DBUtil::instance();
    const auto stored = db.getAllNodeList();
    if (!stored)
        return stored.error();
    // The built-in networks follow the deployment configuration at every
    // start: a moved chain or a mended configuration reaches stored rows too.
    QStringList names;
    for (const NodeEntity &node : *stored) {
        names << node.networkName;
        if (node.networkName != kMainnet && node.networkName != kKelnet)
            continue;
        NodeEntity current = builtInNetwork(node.networkName);
        current.id = node.id;
        current.selectNode = node.selectNode;
        if (sameBases(current, node))
            continue;
        if (auto updated = db.updateNodeNetwork(current); !updated)
            return updated;
    }

    // An empty table gets the main network first; otherwise the missing
    // second network goes before a missing main network.
    const QStringList order = stored->isEmpty() ? QStringList{kMainnet, kKelnet} : QStringList{kKelnet, kMainnet};
    for (const QString &name : order) {
        if (names.contains(name))
            continue;
        NodeEntity node = builtInNetwork(name);
        if (auto put = db.putNodeNetwork(node); !put)
            return put;
    }
    return {};
}

QFuture<bool> GlobalTasks::queryCurrentNode()
{
    const QString name = GlobalDataSp::getCurrentNodeNetwork();
    Session::instance()->setNetwork(name);
    const auto rows = DBUtil::instance().queryNodeBySelectName(name);
    if (!logged(rows, "Reading the active network"))
        return QtFuture::makeReadyFuture(false);

    const DeployConfig::NetworkBases main = DeployConfig::network(kMainnet);
    if (!rows->isEmpty()) {
        const NodeEntity &node = rows->constFirst();
        GlobalDefine::setCurrentScanUrl(node.scanUrl);
        GlobalDefine::setCurrentNodeUrl(node.nodeUrl);
        GlobalDefine::setCurrentServiceUrl(node.serviceUrl.isEmpty() ? main.serviceUrl : node.serviceUrl);
    } else {
        GlobalDefine::setCurrentScanUrl(main.scanUrl);
        GlobalDefine::setCurrentNodeUrl(main.nodeUrl);
        GlobalDefine::setCurrentServiceUrl(main.serviceUrl);
    }
    // The web site follows the network's name, not its row: every network
    // but the main one uses the second network's site.
    GlobalDefine::setCurrentDomainUrl(name == kMainnet ? main.domainUrl : DeployConfig::network(kKelnet).domainUrl);
    ++endpointGeneration();

    // The list completes on the UI thread, so this runs there too.
    return initInstanceList().then([](bool listed) {
        if (!listed)
            return false;
        const bool walletLoaded = logged(initCurrentWallet(), "Loading the selected wallet");
        Session::instance()->setExpectedCapacityCache({});
        return walletLoaded;
    });
}

QFuture<bool> GlobalTasks::initInstanceList()
{
    const quint64 generation = endpointGeneration();
    return Async::on(QCoreApplication::instance(), Apis::getInstanceList())
        .then([generation](NetResult<WalletInstanceListEntity> result) {
            if (!result.ok())
                return false;
            if (generation != endpointGeneration()) {
                qCDebug(lcStartup) << "Instance list of a network no longer active dropped";
                return false;
            }
            const QList<InstanceList> &server = result.value().data;
            return server.isEmpty() || storeInstances(server);
        })
        .future();
}

StoreResult<void> GlobalTasks::initCurrentWallet()
{
    const auto selected = DBUtil::instance().getCreateWalletSelected();
    if (!selected)
        return selected.error();
    if (!selected->isEmpty()) {
        Config::setCurrentWalletEntity(selected->constFirst());
        GlobalDefine::setSelectedWalletId(selected->constFirst().id);
    }
    return {};
}

StoreResult<void> GlobalTasks::delDbAndShowShimmer()
{
    Session::instance()->setClearHomeOnShow(true);
    NoticeUtil::send(EnumNoticeEventType::walletPageShow);
    return purgeVoteCache();
}

QFuture<bool> GlobalTasks::appMigrateCheck()
{
    return Async::on(QCoreApplication::instance(), Apis::appMigrateCheck())
        .then([](NetResult<std::optional<QString>> result) {
            if (!result.ok() || !result.value())
                return result.ok();
            if (const auto notice = ServerNotice::fromText(*result.value())) {
                if (noticePresenter())
                    noticePresenter()(*notice);
                else
                    qCWarning(lcStartup) << "No dialog to show the server notice";
            }
            return true;
        })
        .future();
}

void GlobalTasks::setNoticePresenter(NoticePresenter presenter)
{
    noticePresenter() = std::move(presenter);
}
