// The global data tasks against a real store and the local chain: network
// seeding, the endpoint bases of the active network, the instance list and
// the current wallet it leads to, the vote-cache purge and the server notice.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/string_res.h"
#include "core/async.h"
#include "devnet_process.h"
#include "net/net_test_support.h"
#include "state/app_migrate_check_data.h"
#include "state/config.h"
#include "state/global_tasks.h"
#include "state/session.h"
#include "store/db_util.h"
#include "store/store_fixture.h"

#include <QJsonObject>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The endpoint bases of one network as a single value. The defaulted comparison lets one QCOMPARE
// check them together, so a mix of two networks' bases fails as a whole.
struct Bases
{
    QString node, scan, service, domain;
    bool operator==(const Bases &) const = default;
};

// Reads what the program would use right now, to be held against configured() or against the bases
// of a stored row.
Bases activeBases()
{
    return {GlobalDefine::currentNodeUrl(), GlobalDefine::currentScanUrl(), GlobalDefine::currentServiceUrl(),
            GlobalDefine::currentDomainUrl()};
}

// The expected side is read from DeployConfig at the time of the call, so it includes the Kelnet
// addresses that initTestCase puts in.
Bases configured(const QString &network)
{
    const DeployConfig::NetworkBases b = DeployConfig::network(network);
    return {b.nodeUrl, b.scanUrl, b.serviceUrl, b.domainUrl};
}

// Builds a row that is not stored yet. selectNode repeats the name because the seeding tests
// expect the two to be equal in every row.
NodeEntity network(const QString &name, const Bases &bases)
{
    NodeEntity node;
    node.networkName = name;
    node.selectNode = name;
    node.nodeUrl = bases.node;
    node.scanUrl = bases.scan;
    node.serviceUrl = bases.service;
    node.domainUrl = bases.domain;
    return node;
}

QStringList networkNames()
{
    return columnOf(STORED(DBUtil::instance().getAllNodeList()), &NodeEntity::networkName);
}

QStringList symbolsOf(const QList<InstanceListEntity> &rows)
{
    return columnOf(rows, &InstanceListEntity::symbol);
}

// Two instances whose token ids differ from their numbers.
Json twoInstances(const char *second)
{
    // Token ids 7 and 9 against instance ids 1 and 2: code that takes one kind of id for the other
    // gives a visibly wrong number. The second row has no instanceType, so only TOVC is marked as
    // Core.
    return {{"tokens", Json::array({{{"id", 7}, {"symbol", "TOVC"}}, {{"id", 9}, {"symbol", second}}})},
            {"instances", Json::array({{{"id", 1}, {"symbol", "TOVC"}, {"instanceType", "Core"}, {"tokenId", 7}},
                                       {{"id", 2}, {"symbol", second}, {"tokenId", 9}}})}};
}

InstanceListEntity instance(const QString &symbol, bool current)
{
    InstanceListEntity row;
    row.symbol = symbol;
    row.isCurrent = current;
    return row;
}

// Spins the event loop until the task ends, for at most 15 seconds. An empty optional means a
// timeout or a cancelled task, which a comparison with true or false then reports as a failure of
// its own.
std::optional<bool> awaitDone(QFuture<bool> task)
{
    (void)QTest::qWaitFor([&task] { return task.isFinished(); }, 15000);
    // result() would block on an unfinished future, and a cancelled one may hold no result, so
    // both are sorted out first.
    if (!task.isFinished() || task.isCanceled())
        return std::nullopt;
    return task.result();
}

// Runs the whole start-up chain: endpoint bases, then the instance list, then the current wallet.
// False means that the chain stopped early.
std::optional<bool> reload()
{
    return awaitDone(GlobalTasks::queryCurrentNode());
}

}

// Needed for Bases to be a test data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Bases)

class tst_GlobalTasks : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The devnet comes up before the configuration is read and extended, and the
    // settings and the database are opened before any test touches them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        // The main network is the local chain; the second network is
        // somewhere nothing answers, so the two are told apart.
        QJsonObject config = DeployConfig::json();
        QJsonObject networks = config.value(u"networks"_s).toObject();
        networks[u"Kelnet"_s] = QJsonObject{{u"nodeUrl"_s, u"http://127.0.0.1:1/kel-node"_s},
                                            {u"scanUrl"_s, u"http://127.0.0.1:1/kel-scan"_s},
                                            {u"serviceUrl"_s, u"http://127.0.0.1:1/kel-price"_s},
                                            {u"domainUrl"_s, u"http://127.0.0.1:1/kel-web"_s}};
        // toObject() gave a copy, so the changed networks must be put back into config, and config
        // back into DeployConfig, before the change has an effect.
        config[u"networks"_s] = networks;
        DeployConfig::setJson(config);
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"settings.ini"_s)));
        QVERIFY(DBUtil::instance().init(m_dir.filePath(u"documents"_s)).ok());
        // Registered once for the whole run; init() therefore empties the recorded payloads
        // instead of adding a second listener, which would count each notice twice.
        NoticeUtil::addListener(EnumNoticeEventType::walletPageShow, this,
                                [this](const QVariant &payload) { m_pageShows << payload; });
    }

    // Qt Test calls this before each test function and again before each data row. Afterwards no
    // networks, instances or wallets are stored, Mainnet is the active name and nothing is current
    // in Config.
    void init()
    {
        resetServiceTest(m_devnet);
        // The default server answer offers TOVC and MUVO. Tests that need another list replace
        // this fixture in their own body.
        m_devnet.admin(u"/admin/fixture"_s, twoInstances("MUVO"));
        DBUtil &db = DBUtil::instance();
        for (const NodeEntity &node : STORED(db.getAllNodeList()))
            QVERIFY(db.deleteNodeById(node.id));
        QVERIFY(db.deleteInstanceAll());
        for (const CreateWalletEntity &wallet : STORED(db.findAllCreateWalletEntity()))
            QVERIFY(db.deleteWalletById(wallet.id));
        GlobalDataSp::putCurrentNodeNetwork(u"Mainnet"_s);
        // The tests count on nativeTokenId() and selectedWalletId() being 0 until a load sets
        // them.
        GlobalDefine::reset();
        Config::setCurrentInstance({});
        Config::setCurrentWalletEntity({});
        // The notice tests install presenters that capture their locals by reference, so a
        // presenter must not be called once its test has returned.
        GlobalTasks::setNoticePresenter({});
        m_pageShows.clear();
    }

    // On an empty table the main network is stored first and Kelnet second; the order is part of
    // the check.
    void seedsAnEmptyTable()
    {
        QVERIFY(GlobalTasks::initNodeList().ok());
        const QList<NodeEntity> nodes = STORED(DBUtil::instance().getAllNodeList());
        QCOMPARE(networkNames(), QStringList({"Mainnet", "Kelnet"}));
        for (const NodeEntity &node : nodes) {
            QCOMPARE(node.selectNode, node.networkName);
            QCOMPARE(Bases({node.nodeUrl, node.scanUrl, node.serviceUrl, node.domainUrl}), configured(node.networkName));
        }
        // A literal address, so the comparison in the loop cannot pass merely because both of its
        // sides are empty.
        QCOMPARE(nodes.at(1).domainUrl, u"http://127.0.0.1:1/kel-web"_s);
    }

    // Each row gives the names stored beforehand and the names expected afterwards, in table
    // order. Missing built-in networks are appended behind the stored rows.
    void seedsOnlyWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<Bases>("before");
        // The service base is left empty here, so a built-in row must get back a base it did not
        // have as well as ones that differ.
        const Bases elsewhere{u"https://old.invalid"_s, u"https://old.invalid"_s, {}, u"https://old.invalid"_s};
        const Bases empty{};   // what a configuration without bases once stored
        // With only Dev stored, Kelnet is added before Mainnet, the reverse of the order on an
        // empty table.
        QTest::newRow("a user network") << QStringList{"Dev"} << QStringList{"Dev", "Kelnet", "Mainnet"} << elsewhere;
        QTest::newRow("main network only") << QStringList{"Mainnet"} << QStringList{"Mainnet", "Kelnet"} << elsewhere;
        QTest::newRow("second network only") << QStringList{"Kelnet"} << QStringList{"Kelnet", "Mainnet"} << elsewhere;
        QTest::newRow("both") << QStringList{"Kelnet", "Mainnet"} << QStringList{"Kelnet", "Mainnet"} << elsewhere;
        QTest::newRow("both with empty bases") << QStringList{"Kelnet", "Mainnet"} << QStringList{"Kelnet", "Mainnet"}
                                               << empty;
        QTest::newRow("a user network and the main one") << QStringList{"Dev", "Mainnet"}
                                                         << QStringList{"Dev", "Mainnet", "Kelnet"} << empty;
    }

    void seedsOnlyWhatIsMissing()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, after);
        QFETCH(Bases, before);
        for (const QString &name : stored) {
            NodeEntity node = network(name, before);
            QVERIFY(DBUtil::instance().putNodeNetwork(node).ok());
        }
        // Taken before seeding, so that the ids can be compared afterwards.
        const QList<NodeEntity> previous = STORED(DBUtil::instance().getAllNodeList());
        QVERIFY(GlobalTasks::initNodeList().ok());
        QCOMPARE(networkNames(), after);
        // The built-in networks take the configuration's bases at every start
        // (a moved chain, a mended configuration); a user's network keeps its own.
        const QList<NodeEntity> nodes = STORED(DBUtil::instance().getAllNodeList());
        for (const NodeEntity &node : nodes) {
            const Bases bases{node.nodeUrl, node.scanUrl, node.serviceUrl, node.domainUrl};
            // Dev must still have exactly the bases it was stored with, even empty ones, while the
            // built-in names must match the configuration whatever was stored.
            QCOMPARE(bases, node.networkName == u"Dev" ? before : configured(node.networkName));
            QCOMPARE(node.selectNode, node.networkName);
        }
        // New rows come after the old ones, so position i is the same network in both lists. An
        // equal id shows that the row was not deleted and inserted again.
        for (int i = 0; i < previous.size(); ++i)
            QCOMPARE(nodes.at(i).id, previous.at(i).id);   // updated in place
    }

    // Each row pairs the active name with at most one stored network. The main network's bases are
    // expected when no stored row has the active name.
    void choosesTheEndpointBases_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("storedAs");   // the row's name, "" for none
        QTest::addColumn<QString>("service");    // the row's price base
        QTest::addColumn<QString>("expected");   // whose bases: "row" or "main"
        QTest::addColumn<QString>("domainOf");   // whose web site

        QTest::newRow("main network") << "Mainnet" << "Mainnet" << "http://127.0.0.1:1/row-price" << "row" << "Mainnet";
        QTest::newRow("second network") << "Kelnet" << "Kelnet" << "http://127.0.0.1:1/row-price" << "row" << "Kelnet";
        // The web site is Mainnet's only for the exact name Mainnet; a user's network gets
        // Kelnet's.
        QTest::newRow("user network") << "Dev" << "Dev" << "http://127.0.0.1:1/row-price" << "row" << "Kelnet";
        QTest::newRow("user network without price base") << "Dev" << "Dev" << "" << "row" << "Kelnet";
        QTest::newRow("main network not stored yet") << "Mainnet" << "" << "" << "main" << "Mainnet";
        QTest::newRow("active network gone") << "Gone" << "" << "" << "main" << "Kelnet";
        // Names are compared with case: the stored Mainnet row is not found for mainnet, so the
        // main bases apply, and the site is Kelnet's because the name is not exactly Mainnet.
        QTest::newRow("lower-case name finds nothing") << "mainnet" << "Mainnet" << "" << "main" << "Kelnet";
    }

    void choosesTheEndpointBases()
    {
        QFETCH(QString, active);
        QFETCH(QString, storedAs);
        QFETCH(QString, service);
        QFETCH(QString, expected);
        QFETCH(QString, domainOf);

        // The row's own web site is never used: the site follows the name.
        const Bases row{u"http://127.0.0.1:1/row-node"_s, u"http://127.0.0.1:1/row-scan"_s, service,
                        u"http://127.0.0.1:1/row-web"_s};
        // initNodeList() is not called here, as it would add the built-in networks and the cases
        // without a stored row could not occur.
        if (!storedAs.isEmpty()) {
            NodeEntity node = network(storedAs, row);
            QVERIFY(DBUtil::instance().putNodeNetwork(node).ok());
        }
        GlobalDataSp::putCurrentNodeNetwork(active);

        const Bases main = configured(u"Mainnet"_s);
        Bases wanted = expected == u"row" ? row : main;
        // An empty price base falls back on its own. For Dev without one, the node and scan bases
        // stay the row's, the service base is Mainnet's and the site is Kelnet's.
        if (wanted.service.isEmpty())
            wanted.service = main.service;
        wanted.domain = configured(domainOf).domain;

        std::optional<bool> done;
        Async::on(this, GlobalTasks::queryCurrentNode()).then([&done](bool ok) { done = ok; });
        // Control has not returned to the event loop yet, so the bases must have been set inside
        // the call itself.
        QCOMPARE(activeBases(), wanted);   // set before anything is fetched
        // Only the end of the task is awaited, not its result, since the row's addresses lead
        // nowhere. The wait also keeps the reload from running on into the next data row and keeps
        // the captured local alive.
        QVERIFY(QTest::qWaitFor([&done] { return done.has_value(); }, 15000));
        QCOMPARE(activeBases(), wanted);
    }

    void loadsTheInstancesThenTheWallet()
    {
        QVERIFY(GlobalTasks::initNodeList().ok());
        CreateWalletEntity selected;
        selected.name = u"selected"_s;
        selected.walletAddress = u"Nselected"_s;
        selected.isSelect = true;
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(selected).ok());
        // Filled beforehand so that the reset is visible: loading the wallet has to leave this
        // cache empty.
        Session::instance()->setExpectedCapacityCache(u"12.5"_s);

        QCOMPARE(reload(), std::optional<bool>(true));
        const QList<InstanceListEntity> rows = STORED(DBUtil::instance().findAllInstanceList());
        QCOMPARE(symbolsOf(rows), QStringList({"TOVC", "MUVO"}));
        QCOMPARE(rows.at(0).instanceId, 1);
        QCOMPARE(rows.at(0).tokenId, 7);
        // The fixture gives no names, so the name and the app name are expected to equal the
        // ticker.
        QCOMPARE(rows.at(0).name, u"TOVC"_s);
        QCOMPARE(rows.at(1).instanceId, 2);
        QCOMPARE(rows.at(1).tokenId, 9);
        QCOMPARE(rows.at(1).appName, u"MUVO"_s);
        // The native token id is the token id of TOVC, 7, and not its instance id, 1.
        QCOMPARE(GlobalDefine::nativeTokenId(), 7);
        QVERIFY(rows.at(0).isCurrent && !rows.at(1).isCurrent);
        // The current instance is the stored row, id and all.
        QCOMPARE(Config::currentInstance().id, rows.at(0).id);
        QCOMPARE(Config::currentInstance().symbol, u"TOVC"_s);
        // Exactly one notice for a complete load, sent with the payload shimmer.
        QCOMPARE(m_pageShows, QVariantList{u"shimmer"_s});

        QCOMPARE(Config::currentWalletEntity().id, selected.id);
        QCOMPARE(GlobalDefine::selectedWalletId(), selected.id);
        QCOMPARE(Session::instance()->expectedCapacityCache(), QString());
    }

    // The instance that was current stays current if the new list still has its ticker; otherwise
    // TOVC takes over.
    void keepsTheCurrentTicker_data()
    {
        QTest::addColumn<QString>("previous");   // "" for no current row
        QTest::addColumn<QString>("offered");    // the server's second instance
        QTest::addColumn<QString>("current");

        QTest::newRow("token instance again") << "MUVO" << "MUVO" << "MUVO";
        QTest::newRow("ticker no longer offered") << "GONE" << "MUVO" << "TOVC";
        QTest::newRow("nothing current before") << "" << "MUVO" << "TOVC";
    }

    void keepsTheCurrentTicker()
    {
        QFETCH(QString, previous);
        QFETCH(QString, offered);
        QFETCH(QString, current);
        m_devnet.admin(u"/admin/fixture"_s, twoInstances(offered.toUtf8().constData()));
        // TOVC is stored as not current, so making it current is a choice of the code and not a
        // leftover flag. OLD is not offered by the server and has to be gone afterwards.
        QList<InstanceListEntity> stored{instance(u"TOVC"_s, false), instance(u"OLD"_s, false)};
        if (!previous.isEmpty())
            stored << instance(previous, true);
        QVERIFY(DBUtil::instance().putListInstanceEntity(stored).ok());

        // Calls the instance step alone, so neither stored networks nor a wallet are needed.
        QCOMPARE(awaitDone(GlobalTasks::initInstanceList()),
                 std::optional<bool>(true));
        // The query returns a list, and comparing it with a single ticker also proves that no
        // second row is marked current.
        const auto currentRows = STORED(DBUtil::instance().getCurrentInstance());
        QCOMPARE(symbolsOf(currentRows), QStringList{current});
        // The new rows have ids of their own, so Config must hold the row as stored, not the one
        // parsed from the answer.
        QCOMPARE(Config::currentInstance().id, currentRows.at(0).id);
        QCOMPARE(symbolsOf(STORED(DBUtil::instance().findAllInstanceList())), QStringList({"TOVC", offered}));
        QCOMPARE(GlobalDefine::nativeTokenId(), 7);
    }

    // A failed fetch, or a row whose token description does not read, ends
    // the reload: the stored list stays (no row with ids 0 is stored or made
    // current) and the wallet is not loaded.
    void aFailedInstanceListChangesNothing_data()
    {
        // A row has either a fault or data. An empty fault selects the unreadable description in
        // the test body.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("data");   // else the second row's "data", as JSON
        QTest::addColumn<bool>("toast");
        QTest::newRow("server error") << "http500" << QByteArray() << true;
        QTest::newRow("refused") << "refuse" << QByteArray() << false;
        QTest::newRow("not JSON") << "notJson" << QByteArray() << true;
        // The text is decoded twice: once here as JSON, which yields a string, and once by the
        // code that reads the description. Thus the list case arrives as the string [2, 9], valid
        // JSON but no object.
        QTest::newRow("description not JSON") << "" << QByteArray("\"{instanceId: 2\"") << false;
        QTest::newRow("description empty") << "" << QByteArray("\"\"") << false;
        QTest::newRow("description a list") << "" << QByteArray("\"[2, 9]\"") << false;
        QTest::newRow("description member of the wrong kind")
            << "" << QByteArray("\"{\\\"id\\\": 9, \\\"instanceId\\\": \\\"two\\\"}\"") << false;
        // Here the member is JSON null and not a string at all, and it ends the reload just the
        // same.
        QTest::newRow("description null") << "" << QByteArray("null") << false;
    }

    void aFailedInstanceListChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, data);
        QFETCH(bool, toast);
        QVERIFY(GlobalTasks::initNodeList().ok());
        // A current TOVC row is in the store, while Config is still empty from init(). A reload
        // that fails must not bring the two together.
        QList<InstanceListEntity> stored{instance(u"TOVC"_s, true)};
        QVERIFY(DBUtil::instance().putListInstanceEntity(stored).ok());
        CreateWalletEntity selected;
        selected.isSelect = true;
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(selected).ok());
        Session::instance()->setExpectedCapacityCache(u"12.5"_s);
        if (!fault.isEmpty()) {
            m_devnet.fault(u"instance.getList"_s, fault, {{"message", "closed for repairs"}});
        } else {
            Json fixture = twoInstances("MUVO");
            // Only the second instance is spoiled. The first reads well, so the test shows that
            // one bad row rejects the whole list.
            fixture["instances"][1]["data"] = Json::parse(data.toStdString());
            m_devnet.admin(u"/admin/fixture"_s, fixture);
            // This also demands the warning: Qt Test fails the test if no matching message
            // arrives.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"MUVO has an unreadable description"_s));
        }
        // Created right before the reload, so toasts from the setup are not counted.
        ToastRecorder toasts;

        QCOMPARE(reload(), std::optional<bool>(false));
        QCOMPARE(idsOf(STORED(DBUtil::instance().findAllInstanceList())), QList<qint64>{stored.at(0).id});
        // kAutoIncrementId is the id of an entity that was not stored, so Config still holds the
        // blank instance set by init().
        QCOMPARE(Config::currentInstance().id, kAutoIncrementId);
        QCOMPARE(GlobalDefine::nativeTokenId(), 0);
        QCOMPARE(Config::currentWalletEntity().id, kAutoIncrementId);   // not loaded
        QCOMPARE(Session::instance()->expectedCapacityCache(), u"12.5"_s);
        QCOMPARE(activeBases(), configured(u"Mainnet"_s));               // the bases stay set
        QVERIFY(m_pageShows.isEmpty());
        // A server error and an unparsable answer bring one toast; a refused connection or an
        // unreadable description brings none.
        QCOMPARE(toasts.texts(), toast ? QStringList{StringRes::service_connection_error()} : QStringList{});
    }

    // An empty answer counts as success, unlike a failed fetch, but it replaces nothing and sends
    // no page notice.
    void anEmptyListKeepsTheStoredOne()
    {
        QVERIFY(GlobalTasks::initNodeList().ok());
        QList<InstanceListEntity> stored{instance(u"TOVC"_s, true)};
        QVERIFY(DBUtil::instance().putListInstanceEntity(stored).ok());
        m_devnet.admin(u"/admin/fixture"_s, {{"instances", Json::array()}});

        QCOMPARE(reload(), std::optional<bool>(true));
        QCOMPARE(idsOf(STORED(DBUtil::instance().findAllInstanceList())), QList<qint64>{stored.at(0).id});
        QVERIFY(m_pageShows.isEmpty());
    }

    void aListThatCannotBeStoredKeepsTheOldOne()
    {
        QVERIFY(GlobalTasks::initNodeList().ok());
        QList<InstanceListEntity> stored{instance(u"TOVC"_s, true)};
        QVERIFY(DBUtil::instance().putListInstanceEntity(stored).ok());
        const QString path = DBUtil::instance().databasePath();
        // The trigger lets TOVC in and aborts on MUVO, so the failure comes in the middle of the
        // replacement. The old row survives only if deleting and inserting are undone together.
        rawQuery(path, u"CREATE TRIGGER refuse_muvo BEFORE INSERT ON \"InstanceListEntity\" "
                       "WHEN NEW.\"symbol\" = 'MUVO' BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Storing the instance list failed"_s));
        QCOMPARE(reload(), std::optional<bool>(false));
        // Later tests store MUVO rows in the same database, so the trigger must not stay behind.
        rawQuery(path, u"DROP TRIGGER refuse_muvo"_s);
        // The ticker alone would not tell the old row from a newly inserted TOVC; the id does.
        QCOMPARE(idsOf(STORED(DBUtil::instance().findAllInstanceList())), QList<qint64>{stored.at(0).id});
        QCOMPARE(Config::currentInstance().id, kAutoIncrementId);
        QVERIFY(m_pageShows.isEmpty());
    }

    void aListFromTheNetworkBeforeIsDropped()
    {
        QVERIFY(GlobalTasks::initNodeList().ok());
        // With times set to 1 only one request is held, for 800 ms, so the second list can
        // overtake the first.
        m_devnet.fault(u"instance.getList"_s, u"delay"_s, {{"delayMs", 800}, {"times", 1}});
        std::optional<bool> first;
        Async::on(this, GlobalTasks::queryCurrentNode()).then([&first](bool ok) { first = ok; });
        // The user switches networks while the first list is on its way.
        GlobalDataSp::putCurrentNodeNetwork(u"Mainnet"_s);
        // Mainnet was already the active name, so comparing names would not tell the first load
        // from the second.
        QCOMPARE(reload(), std::optional<bool>(true));
        QVERIFY(QTest::qWaitFor([&first] { return first.has_value(); }, 15000));
        // The late list reports false and sends no notice; the single page show belongs to the
        // second load.
        QCOMPARE(first, std::optional<bool>(false));
        QCOMPARE(m_pageShows.size(), 1);
    }

    void loadsTheSelectedWallet()
    {
        // Having no selected wallet is no error: the call succeeds and leaves both Config and the
        // selected id alone.
        QVERIFY(GlobalTasks::initCurrentWallet().ok());
        QCOMPARE(Config::currentWalletEntity().id, kAutoIncrementId);   // none selected: unchanged
        QCOMPARE(GlobalDefine::selectedWalletId(), 0);

        // Stored first and not selected, so code that simply took the first row would be caught.
        CreateWalletEntity other;
        other.name = u"other"_s;
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(other).ok());
        CreateWalletEntity selected;
        selected.name = u"selected"_s;
        selected.isSelect = true;
        QVERIFY(DBUtil::instance().putOneCreateWalletEntity(selected).ok());
        QVERIFY(GlobalTasks::initCurrentWallet().ok());
        QCOMPARE(Config::currentWalletEntity().name, u"selected"_s);
        QCOMPARE(GlobalDefine::selectedWalletId(), selected.id);
    }

    // The flag cannot be unset again, so the two cases run in this order.
    void purgesTheVoteCacheUntilTheFlagIsSet()
    {
        DBUtil &db = DBUtil::instance();
        // Refills the cache with two votes, since the purge before it may have emptied the table.
        const auto storeVotes = [&db] {
            QList<NodeVoteEntity> votes(2);
            votes[1].type = 1;
            return db.putAllNodeVoteInfo(votes).ok();
        };
        QVERIFY(storeVotes());
        QVERIFY(GlobalTasks::isAppInitDelAddressDB().ok());
        QVERIFY(db.findNodeVoteInfo()->isEmpty());

        QVERIFY(storeVotes());
        // From here on the purge is skipped and both votes stay. The flag lives in the temporary
        // settings file, so each run of the test program starts without it.
        GlobalDataSp::putIsAppInitDelNode();
        QVERIFY(GlobalTasks::isAppInitDelAddressDB().ok());
        QCOMPARE(db.findNodeVoteInfo()->size(), 2);

        // A network switch drops the cache whatever the flag says.
        QVERIFY(GlobalTasks::delDbAndShowShimmer().ok());
        QVERIFY(db.findNodeVoteInfo()->isEmpty());
        QVERIFY(Session::instance()->clearHomeOnShow());
        // A network switch sends the page notice with an invalid QVariant, where a loaded instance
        // list sends shimmer.
        QCOMPARE(m_pageShows, QVariantList{QVariant()});
    }

    // The text is what the site serves. Anything that is not an object with enable set to true
    // shows nothing, and the members that are absent become empty strings.
    void showsAnEnabledServerNotice_data()
    {
        QTest::addColumn<QString>("notice");   // the site's text
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("url");

        QTest::newRow("with a link") << R"({"enable":true,"content":"Move soon","btnText":"Read","btnUrl":"https://www.example.org/move"})"
                                    << true << "Move soon" << "https://www.example.org/move";
        QTest::newRow("without a link") << R"({"enable":true,"content":"Maintenance"})" << true << "Maintenance" << "";
        // Enabled is enough: without content the notice still appears, with an empty message.
        QTest::newRow("empty link") << R"({"enable":true,"btnUrl":""})" << true << "" << "";
        QTest::newRow("disabled") << R"({"enable":false,"content":"old"})" << false << "" << "";
        QTest::newRow("no enable member") << R"({"content":"old"})" << false << "" << "";
        QTest::newRow("not JSON") << "maintenance tonight" << false << "" << "";
        QTest::newRow("not an object") << "[true]" << false << "" << "";
        QTest::newRow("wrong member kind") << R"({"enable":"yes"})" << false << "" << "";
    }

    void showsAnEnabledServerNotice()
    {
        QFETCH(QString, notice);
        QFETCH(bool, shown);
        QFETCH(QString, message);
        QFETCH(QString, url);
        // Passed as a string and not as parsed JSON, which allows the rows with broken text.
        m_devnet.admin(u"/admin/fixture"_s, {{"notice", notice.toStdString()}});
        QList<ServerNotice> presented;
        GlobalTasks::setNoticePresenter([&presented](const ServerNotice &n) { presented << n; });

        // The check succeeds for disabled and unreadable notices too; only the presenter calls
        // tell the cases apart.
        QCOMPARE(awaitDone(GlobalTasks::appMigrateCheck()),
                 std::optional<bool>(true));
        QCOMPARE(presented.size(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(presented.at(0).title, StringRes::reminder_title());
            QCOMPARE(presented.at(0).message, message);
            QCOMPARE(presented.at(0).url, url);
            // The action depends on the link alone: the row with an empty link is presented
            // without one.
            QCOMPARE(presented.at(0).hasAction(), !url.isEmpty());
        }
    }

    // An HTTP 500 from the site makes the task false, in contrast to an unreadable text, which
    // gives true.
    void anUnreachableSiteShowsNoNotice()
    {
        m_devnet.fault(u"/api/getConfigValue"_s, u"http500"_s);
        bool presented = false;
        GlobalTasks::setNoticePresenter([&presented](const ServerNotice &) { presented = true; });
        QCOMPARE(awaitDone(GlobalTasks::appMigrateCheck()),
                 std::optional<bool>(false));
        QVERIFY(!presented);
    }

    void noticeRecordKeepsItsMemberOrder()
    {
        // The input order is mixed on purpose. Output in input order would begin with btnUrl and
        // sorted output with btnText, but the record must begin with enable.
        const AppMigrateCheckData data = AppMigrateCheckData::fromJson(
            Json::parse(R"({"btnUrl":"u","enable":true,"content":"c","btnText":"b"})"));
        QCOMPARE(QString::fromStdString(data.toJson().dump()),
                 uR"({"enable":true,"content":"c","btnText":"b","btnUrl":"u"})"_s);
    }

private:
    QTemporaryDir m_dir;
    // One process serves all tests, so a fixture or fault set in one test is cleared by init()
    // before the next.
    DevnetProcess m_devnet;
    // Payloads of walletPageShow in order of arrival, since the last init().
    QVariantList m_pageShows;
};

QTEST_MAIN(tst_GlobalTasks)
#include "tst_global_tasks.moc"
