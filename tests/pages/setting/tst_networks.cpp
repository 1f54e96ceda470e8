// The network list and form: the address and name rules, the order of the
// form's refusals, and a switch that moves every service at once to another
// chain, drops what the old one still had to say, clears the old network's
// vote cache and is what the next start opens on.

#include "pages/page_fixture.h"
#include "pages/setting/edit_node_controller.h"
#include "pages/setting/network_rules.h"
#include "pages/setting/node_setting_controller.h"
#include "app/deploy_config.h"
#include "app/network_generation.h"
#include "net/apis.h"
#include "state/global_tasks.h"

#include <QPointer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Builds a network that is not stored yet. One base serves as explorer, node and service address,
// and selectNode repeats the name; the id and the domain keep their defaults.
NodeEntity network(const QString &name, const QString &base)
{
    NodeEntity node;
    node.networkName = name;
    node.selectNode = name;
    node.scanUrl = base;
    node.nodeUrl = base;
    node.serviceUrl = base;
    return node;
}

// Keeps the order of the rows, so that comparing the result checks the order of the networks as
// well as their names.
QStringList networkNames(const QList<NodeEntity> &rows)
{
    QStringList list;
    for (const NodeEntity &row : rows)
        list << row.networkName;
    return list;
}

}

// Two devnets are started once for all tests: f.chain stands behind the main network, and the
// second one is what a test switches to. Which of them the services use is process-wide state in
// GlobalDefine, so init() puts it back before each test.
class tst_Networks : public QObject
{
    Q_OBJECT

    PageFixture f;
    DevnetProcess other;   // a second chain to switch to

    // Describes the second devnet as a user's own network. Its "price" base goes into serviceUrl,
    // the others into the fields of the same name.
    NodeEntity otherChain(const QString &name = u"Other"_s) const
    {
        NodeEntity node;
        node.networkName = name;
        node.selectNode = name;
        node.scanUrl = other.base("scan");
        node.nodeUrl = other.base("node");
        node.serviceUrl = other.base("price");
        return node;
    }

    // Works on its own copy and returns it as it stands after storing, so that callers can hand
    // the same entity to the edit form or look for it later.
    NodeEntity stored(NodeEntity node)
    {
        // QVERIFY cannot be used here, because it returns without a value on failure; qFatal()
        // ends the run instead.
        if (!f.services.store->putNodeNetwork(node))
            qFatal("the network was not stored");
        return node;
    }

    // A failed read turns into an empty list, which then shows up as a wrong size or wrong names.
    // Callers that take a row by position rely on the networks having been stored before.
    static QList<NodeEntity> storedNetworks()
    {
        const auto all = DBUtil::instance().getAllNodeList();
        return all ? *all : QList<NodeEntity>{};
    }

    // Opens the network list first and the form on top of it, so that a save has the list to
    // return to and tests can check that it was refreshed. Returns null when either page does not
    // open.
    EditNodeController *openForm(const QVariantMap &arguments)
    {
        if (!f.openRoute<NodeSettingController>(u"/network"_s))
            return nullptr;
        if (!f.navigator().open(u"/addNetwork"_s, arguments))
            return nullptr;
        return f.controller<EditNodeController>();
    }

    // Goes through the same change methods as typing does. All five fields are set, so an empty
    // string also clears what the form had filled in itself, such as the service address.
    static void fill(EditNodeController *form, const NetworkRules::Form &fields)
    {
        form->changeName(fields.name);
        form->changeDomain(fields.domain);
        form->changeScan(fields.scan);
        form->changeNode(fields.node);
        form->changeService(fields.service);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        QVERIFY2(other.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();
    }

    void init()
    {
        QVERIFY(f.renew());
        // The service addresses live outside the fixture. Without this reset a test that switched
        // networks would leave the next one talking to the second chain.
        GlobalDefine::reset();
        // Tests compare the whole list of toasts, so one left from an earlier test would fail
        // them.
        f.notifier.toasts.clear();
        GlobalDataSp::putIsNetSelected();
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused

        QTest::newRow("https host") << u"https://scan.example.org"_s << u"https://scan.example.org"_s;
        QTest::newRow("https with a port and a path") << u"https://node.example.org:8443/api"_s
                                                       << u"https://node.example.org:8443/api"_s;
        QTest::newRow("blanks and one slash dropped") << u" https://scan.example.org/ "_s << u"https://scan.example.org"_s;
        QTest::newRow("two slashes dropped") << u"https://scan.example.org//"_s << u"https://scan.example.org"_s;
        // The blank at the end has to go before the slashes do: only then are the three slashes
        // the last characters and can be dropped.
        QTest::newRow("slashes after a path dropped") << u"https://node.example.org/api/// "_s
                                                       << u"https://node.example.org/api"_s;
        QTest::newRow("http to loopback") << u"http://127.0.0.1:18540"_s << u"http://127.0.0.1:18540"_s;
        QTest::newRow("http to localhost") << u"http://localhost:8080"_s << u"http://localhost:8080"_s;
        // An IPv6 host stands in brackets, as its colons could otherwise not be told from the one
        // before the port.
        QTest::newRow("http to IPv6 loopback") << u"http://[::1]:8080"_s << u"http://[::1]:8080"_s;
        QTest::newRow("http to another host") << u"http://scan.example.org"_s << QString();
        QTest::newRow("http to a LAN address") << u"http://192.168.1.10"_s << QString();
        // The scheme has to be typed in lower case. Capitals are refused, although URL schemes in
        // general do not depend on case.
        QTest::newRow("capital scheme") << u"HTTPS://scan.example.org"_s << QString();
        QTest::newRow("scheme only") << u"https://"_s << QString();
        QTest::newRow("the four letters alone") << u"http"_s << QString();
        QTest::newRow("no scheme") << u"scan.example.org"_s << QString();
        QTest::newRow("file transfer") << u"ftp://scan.example.org"_s << QString();
        QTest::newRow("user info") << u"https://user:pw@scan.example.org"_s << QString();
        // Everything before the "@" is user info, so this address leads to evil.example although
        // it begins like the explorer's.
        QTest::newRow("user info hiding the host") << u"https://scan.example.org@evil.example"_s << QString();
        QTest::newRow("query") << u"https://scan.example.org?x=1"_s << QString();
        QTest::newRow("fragment") << u"https://scan.example.org#top"_s << QString();
        QTest::newRow("blank inside") << u"https://scan example.org"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void addresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // A refusal has no value; value_or() turns it into the empty string that the table uses
        // for "refused".
        QCOMPARE(NetworkRules::normalisedBase(typed).value_or(QString()), stored);
        // Both functions must give the same verdict: a link is valid exactly when it has a
        // normalised form.
        QCOMPARE(NetworkRules::isValidLink(typed), !stored.isEmpty());
        // Saving a stored base again keeps it as it is.
        if (!stored.isEmpty())
            QCOMPARE(NetworkRules::normalisedBase(stored).value_or(QString()), stored);
    }

    // A refused link is told by the rule it breaks, never by a scheme it has.
    void linkProblems_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");   // the line under the field

        QTest::newRow("accepted") << u"https://scan.example.org/"_s << QString();
        QTest::newRow("no scheme") << u"scan.example.org"_s << u"url_must"_s;
        QTest::newRow("capital scheme") << u"HTTPS://scan.example.org"_s << u"url_must"_s;
        QTest::newRow("file transfer") << u"ftp://scan.example.org"_s << u"url_must"_s;
        // The scheme itself is right here, so the complaint is about the missing host, not about
        // the scheme.
        QTest::newRow("scheme only") << u"https://"_s << u"url_needs_host"_s;
        QTest::newRow("blank inside") << u"https://scan example.org"_s << u"url_needs_host"_s;
        QTest::newRow("user info") << u"https://user:pw@node.example/api"_s << u"url_no_user_info"_s;
        // Breaks two rules at once, user info and query. Only the first is told, so this row fixes
        // their order.
        QTest::newRow("user info and query") << u"https://user:pw@node.example/api?x=1#f"_s << u"url_no_user_info"_s;
        QTest::newRow("query") << u"https://scan.example.org?x=1"_s << u"url_no_query"_s;
        QTest::newRow("fragment") << u"https://scan.example.org#top"_s << u"url_no_query"_s;
        QTest::newRow("http to another host") << u"http://example.com"_s << u"url_http_loopback_only"_s;
        QTest::newRow("http to a LAN address") << u"http://192.168.1.10"_s << u"url_http_loopback_only"_s;
        QTest::newRow("http to loopback") << u"http://127.0.0.1:18540"_s << QString();
    }

    void linkProblems()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        // linkProblem() finds the broken rule and problemKey() turns it into the key of its
        // message; an accepted link gives an empty key.
        const QString told = NetworkRules::problemKey(NetworkRules::linkProblem(typed));
        QCOMPARE(told, key);
        // Every rule has its message in every language.
        if (!key.isEmpty()) {
            // Runs through the five languages that can be chosen. A text equal to its own key
            // counts as a missing translation.
            for (int language = 1; language <= 5; ++language) {
                Translator::instance().applyLanguage(language);
                QVERIFY2(Translator::instance().translate(key) != key, qPrintable(key));
            }
            // English is applied again, because other tests compare the English wording of toasts.
            Translator::instance().applyLanguage(1);
        }
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("editedId");
        QTest::addColumn<bool>("free");

        // Stored below: "Work" (id 3) and "Test net" (id 4).
        QTest::newRow("new name") << u"Lab"_s << qint64(-1) << true;
        // The built-in names are reserved by the rule itself: the list handed to isFreeName()
        // below holds only "Work" and "Test net". An edited id of -1 means that a new network is
        // being added.
        QTest::newRow("built-in name") << u"Mainnet"_s << qint64(-1) << false;
        QTest::newRow("built-in name in another case") << u"kelnet"_s << qint64(-1) << false;
        QTest::newRow("built-in name with blanks") << u"  Mainnet "_s << qint64(-1) << false;
        QTest::newRow("stored name") << u"Work"_s << qint64(-1) << false;
        // Blanks at the ends and the case of letters do not count, so " test NET " collides with
        // the stored "Test net".
        QTest::newRow("stored name, other case and blanks") << u" test NET "_s << qint64(-1) << false;
        // The edited network is left out of the comparison: with id 3 "Work" meets only itself and
        // is free, with id 4 it meets another row and is taken.
        QTest::newRow("renamed to itself") << u"Work"_s << qint64(3) << true;
        QTest::newRow("renamed to another's name") << u"Work"_s << qint64(4) << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(qint64, editedId);
        QFETCH(bool, free);
        NodeEntity work = network(u"Work"_s, u"https://a.example"_s);
        work.id = 3;
        NodeEntity test = network(u"Test net"_s, u"https://b.example"_s);
        test.id = 4;
        QCOMPARE(NetworkRules::isFreeName(name, {work, test}, editedId), free);
    }

    // The first failing check speaks; the user reads them top down.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("key");   // the message key, then its texts' keys after "|"; empty: accepted

        const QString ok = u"https://ok.example"_s;
        QTest::newRow("empty form") << "" << "" << "" << "" << "" << u"enter_network_name"_s;
        // A name of blanks counts as empty, so it gets the same message as the empty form.
        QTest::newRow("blank name") << "   " << "" << ok << ok << "" << u"enter_network_name"_s;
        QTest::newRow("no explorer") << "A" << "" << "" << ok << "" << u"enter_blockchain_browser_link"_s;
        QTest::newRow("blank explorer") << "A" << "" << "  " << ok << "" << u"enter_blockchain_browser_link"_s;
        QTest::newRow("no data node") << "A" << "" << ok << "" << "" << u"enter_data_node_link"_s;
        // Domain, explorer and data node are all wrong here. The domain's message is expected, as
        // that field is checked before the other two.
        QTest::newRow("domain before explorer") << "A" << "example.org" << "ftp://x" << "y" << ""
                                                << u"domain_explorer_link_must"_s;
        QTest::newRow("explorer before data node") << "A" << "" << "ftp://x" << ok << "" << u"blockchain_explorer_link_must"_s;
        QTest::newRow("data node without scheme") << "A" << "" << ok << "node.example" << "" << u"data_node_link_must"_s;
        // Three keys in one: the message, the label of the field and the broken rule. They become
        // the toast's text, as saveNamesTheFieldAndTheRule() shows for the data node.
        QTest::newRow("data node over plain http")
            << "A" << "" << ok << "http://node.example" << ""
            << u"network_link_refused|node_add_nodeurl|url_http_loopback_only"_s;
        QTest::newRow("explorer over plain http") << "A" << "" << "http://example.com" << ok << ""
                                                  << u"network_link_refused|node_add_scanurl|url_http_loopback_only"_s;
        QTest::newRow("data node with user info")
            << "A" << "" << ok << "https://user:pw@node.example/api?x=1#f" << ""
            << u"network_link_refused|node_add_nodeurl|url_no_user_info"_s;
        QTest::newRow("domain with a query") << "A" << "https://site.example?x=1" << ok << ok << ""
                                             << u"network_link_refused|domain_name|url_no_query"_s;
        QTest::newRow("service with a query") << "A" << ok << ok << ok << "https://p.example?k=1"
                                              << u"network_link_refused|node_add_service_url|url_no_query"_s;
        QTest::newRow("all valid") << "A" << ok << ok << ok << ok << QString();
        // The domain and the service address may stay empty; only the name, the explorer and the
        // data node are required.
        QTest::newRow("empty domain and service") << "A" << "" << ok << ok << "" << QString();
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, domain);
        QFETCH(QString, scan);
        QFETCH(QString, node);
        QFETCH(QString, service);
        QFETCH(QString, key);
        const auto refused = NetworkRules::refusal({name, domain, scan, node, service});
        // The key and its argument keys are joined into one list and compared with the row split
        // at "|", so "network_link_refused|domain_name|url_no_query" stands for three entries. The
        // empty key needs its own branch, because splitting an empty string gives a list with one
        // empty entry, not an empty list.
        QCOMPARE(refused ? QStringList{refused->key} + refused->argumentKeys : QStringList(),
                 key.isEmpty() ? QStringList() : key.split(u'|'));
    }

    void emptyStoreShowsBothBuiltInNetworks()
    {
        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        QVERIFY(list);
        QCOMPARE(networkNames(list->networkList()), (QStringList{u"Mainnet"_s, u"Kelnet"_s}));
        // Nothing has called initNodeList() in this test, so opening the list must also have put
        // the two built-in networks into the store.
        QCOMPARE(networkNames(storedNetworks()), (QStringList{u"Mainnet"_s, u"Kelnet"_s}));
        auto *model = qobject_cast<RecordListModelBase *>(list->networkListModel());
        // Built-in networks are shown through translation keys, and their button says "view",
        // since they cannot be edited.
        QCOMPARE(model->shown(0, "titleKey").toString(), u"main_network"_s);
        QCOMPARE(model->shown(0, "descriptionKey").toString(), u"main_network_des"_s);
        QCOMPARE(model->shown(1, "buttonKey").toString(), u"view"_s);
        QVERIFY(model->shown(0, "isActive").toBool());
        QVERIFY(!model->shown(1, "isActive").toBool());
    }

    void secondBuiltInNetworkComesSecond()
    {
        // Stores the built-in networks first, so that the ones added afterwards come behind them.
        QVERIFY(GlobalTasks::initNodeList());
        stored(network(u"A"_s, u"https://a.example"_s));
        stored(network(u"B"_s, u"https://b.example"_s));
        const NodeEntity kel = storedNetworks().at(1);
        QVERIFY(DBUtil::instance().deleteNodeById(kel.id));
        NodeEntity again = kel;
        // Without its old id the network is stored as a new row at the end. That sets up an order
        // the list has to put right: Kelnet moves from fourth place to second.
        again.id = kAutoIncrementId;
        stored(again);   // Mainnet, A, B, Kelnet in the store
        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        QCOMPARE(networkNames(list->networkList()), (QStringList{u"Mainnet"_s, u"Kelnet"_s, u"A"_s, u"B"_s}));
        auto *model = qobject_cast<RecordListModelBase *>(list->networkListModel());
        QCOMPARE(model->shown(2, "buttonKey").toString(), u"modify"_s);
        // A network of the user's own has no title key; its stored name is shown through
        // "nameText" instead.
        QCOMPARE(model->shown(2, "titleKey").toString(), QString());
        QCOMPARE(model->shown(2, "nameText").toString(), u"A"_s);
    }

    void tappingTheActiveNetworkDoesNothing()
    {
        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        const QString scan = GlobalDefine::currentScanUrl();
        const quint64 generation = NetworkGeneration::current();
        list->switchCurrentNode(0);
        // 1000 ms is well past the toast's delay, so a toast that was merely late would show up
        // here.
        f.clock.advance(1000);
        QVERIFY(f.notifier.toasts.isEmpty());
        QCOMPARE(GlobalDefine::currentScanUrl(), scan);
        QCOMPARE(NetworkGeneration::current(), generation);
    }

    // After the switch a call reaches the other chain, the vote cache is
    // empty, the toast names the network 200 ms later, and a restart opens
    // on it again.
    void switchMovesEveryServiceAndSurvivesARestart()
    {
        QVERIFY(GlobalTasks::initNodeList());
        stored(otherChain());
        // Gives the vote cache something to lose, so that finding it empty after the switch means
        // it was cleared.
        NodeVoteEntity vote;
        vote.type = 1;
        vote.candidateAddress = u"candidate"_s;
        QVERIFY(DBUtil::instance().putNodeVoteInfo(vote));

        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        // Makes sure that row 2, behind the two built-in networks, really is the second chain
        // before it is switched to.
        QCOMPARE(list->networkList().at(2).networkName, u"Other"_s);
        other.clearRequests();
        list->switchCurrentNode(2);

        // Nothing is waited for in between: the stored choice, the three addresses, the vote cache
        // and the active row must all be right as soon as switchCurrentNode() returns.
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), u"Other"_s);
        QCOMPARE(GlobalDefine::currentScanUrl(), other.base("scan"));
        QCOMPARE(GlobalDefine::currentNodeUrl(), other.base("node"));
        QCOMPARE(GlobalDefine::currentServiceUrl(), other.base("price"));
        QVERIFY(DBUtil::instance().findNodeVoteInfo()->isEmpty());
        auto *model = qobject_cast<RecordListModelBase *>(list->networkListModel());
        QVERIFY(model->shown(2, "isActive").toBool());
        QVERIFY(!model->shown(0, "isActive").toBool());

        QVERIFY(f.notifier.toasts.isEmpty());
        // The clock is moved by hand, so the delay costs no real time. The check before it shows
        // that the toast does not come early.
        f.clock.advance(NodeSettingController::SwitchToastDelayMs);
        QCOMPARE(f.notifier.toasts, QStringList{u"Switched node network：Other"_s});

        // The old chain's record is emptied after the switch, so any call found in it later was
        // sent there although the new network was in force.
        f.chain.clearRequests();
        auto gas = Apis::getGas(1);
        QTRY_VERIFY(gas.isFinished());
        QVERIFY(gas.result().ok());
        const auto reached = [](const DevnetProcess &chain) {
            // A request without a path yields the empty string and simply does not match.
            for (const Json &request : chain.requests())
                if (request.value("path", std::string()) == "/api/v2/mergeApi")
                    return true;
            return false;
        };
        QVERIFY(reached(other));
        // Reaching the new chain is not enough; the same call must not have gone to the old one as
        // well.
        QVERIFY(!reached(f.chain));

        // A restart: the bases start as the main network's, then the stored
        // choice is loaded.
        GlobalDefine::reset();
        // Shows that the addresses are the main network's again, so that the values checked after
        // queryCurrentNode() can only come from the stored choice.
        QCOMPARE(GlobalDefine::currentNodeUrl(), f.chain.base("node"));
        GlobalTasks::queryCurrentNode();
        QCOMPARE(GlobalDefine::currentNodeUrl(), other.base("node"));
        QCOMPARE(GlobalDefine::currentScanUrl(), other.base("scan"));
    }

    // A read asked for on the old network answers after the switch: it is
    // dropped, quietly, and the old chain's data reaches no one.
    // Leaving the list before the toast is due does not lose it.
    void switchToastOutlivesThePage()
    {
        QVERIFY(GlobalTasks::initNodeList());
        stored(otherChain());
        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        // A QPointer turns null when its object is destroyed, which lets the test wait until the
        // page is really gone and not just off the stack.
        QPointer<NodeSettingController> page(list);
        list->switchCurrentNode(2);
        QVERIFY(f.navigator().replaceAll(u"/generalSetting"_s));
        QTRY_VERIFY(page.isNull());
        // The clock moves only after the page has been destroyed, so the toast cannot depend on
        // the controller that asked for the switch.
        f.clock.advance(NodeSettingController::SwitchToastDelayMs);
        QTRY_COMPARE(f.notifier.toasts, QStringList{u"Switched node network：Other"_s});
    }

    void answerInFlightForTheOldNetworkIsDropped()
    {
        QVERIFY(GlobalTasks::initNodeList());
        stored(otherChain());
        // Holds back one gas answer for 600 ms, so that the call made below is still open when the
        // network changes.
        f.chain.fault(u"tx.getGas"_s, u"delay"_s, {{"delayMs", 600}, {"times", 1}});
        auto *list = f.openRoute<NodeSettingController>(u"/network"_s);
        // The order matters: the call has to be sent before the switch to belong to the old
        // network. The second call at the end is made after it and must succeed.
        auto gas = Apis::getGas(1);
        list->switchCurrentNode(2);
        // The limit is set well above the 600 ms delay, to leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(gas.isFinished(), 10000);
        f.chain.clearFaults();
        QVERIFY(!gas.result().ok());
        // The caller still gets an answer, an error with the fixed "dropped" message. It is marked
        // as already toasted, so that no general failure message appears for it.
        QCOMPARE(gas.result().error().message, NetworkGeneration::droppedMessage());
        QVERIFY(gas.result().error().toasted);   // nobody tells the user
        QVERIFY(!f.notifier.toasts.contains(u"Data request failed"_s));

        auto again = Apis::getGas(1);   // asked for on the new network: kept
        QTRY_VERIFY(again.isFinished());
        QVERIFY(again.result().ok());
    }

    void addStoresTheNormalisedNetwork()
    {
        auto *form = openForm({{u"pageType"_s, u"add"_s}});
        QVERIFY(form);
        // A new form starts with Kelnet's service address already filled in.
        QCOMPARE(form->serviceText(), DeployConfig::network(u"Kelnet"_s).serviceUrl);
        // The name and the links carry blanks and slashes that must be gone from the store. The
        // domain and the service are left empty and take over Kelnet's values on saving.
        fill(form, {u"  Lab  "_s, QString(), u" https://scan.lab.example/ "_s, u"https://node.lab.example//"_s, QString()});
        form->save();
        QCOMPARE(f.notifier.toasts, QStringList{u"Node added successfully"_s});
        QCOMPARE(f.navigator().current(), u"/network"_s);
        const NodeEntity lab = storedNetworks().constLast();
        QCOMPARE(lab.networkName, u"Lab"_s);
        QCOMPARE(lab.selectNode, u"Lab"_s);
        QCOMPARE(lab.scanUrl, u"https://scan.lab.example"_s);
        QCOMPARE(lab.nodeUrl, u"https://node.lab.example"_s);
        QCOMPARE(lab.serviceUrl, DeployConfig::network(u"Kelnet"_s).serviceUrl);
        QCOMPARE(lab.domainUrl, DeployConfig::network(u"Kelnet"_s).domainUrl);
        // The list page was open all the time beneath the form, so it has to reload by itself to
        // show the new network.
        QCOMPARE(networkNames(f.controller<NodeSettingController>()->networkList()).constLast(), u"Lab"_s);
    }

    void addRefusesTakenAndReservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Mainnet") << u"Mainnet"_s;
        QTest::newRow("kelnet") << u"kelnet"_s;
        QTest::newRow("stored") << u" Work"_s;
    }

    void addRefusesTakenAndReservedNames()
    {
        QFETCH(QString, name);
        QVERIFY(GlobalTasks::initNodeList());
        stored(network(u"Work"_s, u"https://work.example"_s));
        auto *form = openForm({{u"pageType"_s, u"add"_s}});
        // The links are valid in every row, so the name is the only thing that can be refused.
        fill(form, {name, QString(), u"https://a.example"_s, u"https://b.example"_s, QString()});
        form->save();
        QCOMPARE(f.notifier.toasts, QStringList{u"This node network already exists"_s});
        // Three are the two built-in networks and "Work": the refused one was not stored, and the
        // form stays open for a correction.
        QCOMPARE(storedNetworks().size(), 3);
        QCOMPARE(f.navigator().current(), u"/addNetwork"_s);
    }

    void linkFieldsShowTheirErrorLineAsTyped()
    {
        auto *form = openForm({{u"pageType"_s, u"add"_s}});
        form->changeScan(u"scan.example"_s);
        QVERIFY(form->isScanWrong());
        // An emptied field shows no error line while typing, although saving refuses a missing
        // explorer address.
        form->changeScan(QString());
        QVERIFY(!form->isScanWrong());
        form->changeNode(u"http://node.example"_s);
        QVERIFY(form->isNodeWrong());
        QCOMPARE(form->nodeProblem(), u"url_http_loopback_only"_s);
        // Plain http is fine as soon as the host is loopback, so the same field loses its error
        // line and its key.
        form->changeNode(u"http://127.0.0.1:9"_s);
        QVERIFY(!form->isNodeWrong());
        QCOMPARE(form->nodeProblem(), QString());
    }

    // Saving tells which field breaks which rule.
    void saveNamesTheFieldAndTheRule()
    {
        auto *form = openForm({{u"pageType"_s, u"add"_s}});
        fill(form, {u"Lab"_s, QString(), u"https://scan.example"_s, u"https://user:pw@node.example/api?x=1#f"_s,
                    QString()});
        QCOMPARE(form->nodeProblem(), u"url_no_user_info"_s);
        form->save();
        // The toast is put together from the field's label and the rule's message. The link also
        // breaks the query rule, but only the first problem is told.
        QCOMPARE(f.notifier.toasts,
                 QStringList{u"Data node url: The URL must not contain a user name or password"_s});
        QCOMPARE(f.navigator().current(), u"/addNetwork"_s);
    }

    // Renaming the active network keeps it active; a changed link moves the
    // services and clears the old caches; nothing changed closes silently.
    void editOfTheActiveNetwork()
    {
        QVERIFY(GlobalTasks::initNodeList());
        NodeEntity lab = stored(network(u"Lab"_s, f.chain.base("node")));
        // The active network is stored by its name, which is why a rename has to carry this
        // setting along.
        GlobalDataSp::putCurrentNodeNetwork(u"Lab"_s);
        NodeVoteEntity vote;
        vote.type = 1;
        QVERIFY(DBUtil::instance().putNodeVoteInfo(vote));

        auto *form = openForm({{u"model"_s, QVariant::fromValue(lab)}, {u"pageType"_s, u"edit"_s}});
        form->save();   // nothing changed
        QVERIFY(f.notifier.toasts.isEmpty());
        QCOMPARE(f.navigator().current(), u"/network"_s);

        // Saving closed the first form, so a new one is opened for each edit.
        form = openForm({{u"model"_s, QVariant::fromValue(lab)}, {u"pageType"_s, u"edit"_s}});
        form->changeName(u"Lab 2"_s);
        form->save();
        QCOMPARE(f.notifier.toasts, QStringList{u"Node modified successfully"_s});
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), u"Lab 2"_s);
        QCOMPARE(DBUtil::instance().findNodeVoteInfo()->size(), 1);   // a rename keeps the caches

        // The local copy takes over the new name, so that the next form starts from what is stored
        // and the edit changes nothing but links.
        lab.networkName = lab.selectNode = u"Lab 2"_s;
        form = openForm({{u"model"_s, QVariant::fromValue(lab)}, {u"pageType"_s, u"edit"_s}});
        form->changeScan(other.base("scan"));
        form->changeNode(other.base("node"));
        form->save();
        QCOMPARE(GlobalDefine::currentNodeUrl(), other.base("node"));
        QCOMPARE(GlobalDefine::currentScanUrl(), other.base("scan"));
        // Unlike the rename, the changed links lead to another chain, so votes cached from the old
        // one must go.
        QVERIFY(DBUtil::instance().findNodeVoteInfo()->isEmpty());
    }

    void renameToATakenNameIsRefused()
    {
        QVERIFY(GlobalTasks::initNodeList());
        stored(network(u"Work"_s, u"https://work.example"_s));
        const NodeEntity lab = stored(network(u"Lab"_s, u"https://lab.example"_s));
        auto *form = openForm({{u"model"_s, QVariant::fromValue(lab)}, {u"pageType"_s, u"edit"_s}});
        // The id of the edited network does not help here: Kelnet belongs to a built-in network,
        // and the stored name stays "Lab".
        form->changeName(u"Kelnet"_s);
        form->save();
        QCOMPARE(f.notifier.toasts, QStringList{u"This node network already exists"_s});
        QCOMPARE(storedNetworks().constLast().networkName, u"Lab"_s);
    }

    void deletingTheActiveNetworkFallsBackToMainnet_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active") << true;
        QTest::newRow("another") << false;
    }

    void deletingTheActiveNetworkFallsBackToMainnet()
    {
        QFETCH(bool, active);
        QVERIFY(GlobalTasks::initNodeList());
        // Both networks point to the second devnet, so the address in force tells only whether the
        // main network has taken over.
        stored(otherChain(u"Kept"_s));
        const NodeEntity gone = stored(otherChain(u"Gone"_s));
        GlobalDataSp::putCurrentNodeNetwork(active ? u"Gone"_s : u"Kept"_s);
        // Loads the addresses of the stored choice, as on a start, so that both rows begin on the
        // second chain.
        GlobalTasks::queryCurrentNode();
        auto *form = openForm({{u"model"_s, QVariant::fromValue(gone)}, {u"pageType"_s, u"edit"_s}});
        form->clearNode();
        QCOMPARE(f.notifier.toasts, QStringList{u"Node deleted successfully"_s});
        QCOMPARE(networkNames(storedNetworks()), (QStringList{u"Mainnet"_s, u"Kelnet"_s, u"Kept"_s}));
        QCOMPARE(GlobalDataSp::getCurrentNodeNetwork(), active ? u"Mainnet"_s : u"Kept"_s);
        // When the active network goes, the services must move to the main chain at once. When
        // another one goes, the choice and the addresses stay as they were.
        QCOMPARE(GlobalDefine::currentNodeUrl(), active ? f.chain.base("node") : other.base("node"));
        QCOMPARE(networkNames(f.controller<NodeSettingController>()->networkList()).size(), 3);
    }

    void builtInNetworkOpensReadOnly()
    {
        QVERIFY(GlobalTasks::initNodeList());
        const NodeEntity main = storedNetworks().constFirst();
        auto *form = openForm({{u"model"_s, QVariant::fromValue(main)}, {u"pageType"_s, u"view"_s}});
        // The form shows the translated title of the built-in network, not its stored name
        // "Mainnet".
        QCOMPARE(form->nameText(), u"Main network"_s);
        QCOMPARE(form->nodeText(), main.nodeUrl);
        // Changing, saving and deleting are all tried on the view form; the stored address and the
        // number of networks must come through untouched.
        form->changeScan(u"https://elsewhere.example"_s);
        form->save();
        form->clearNode();
        QCOMPARE(storedNetworks().constFirst().scanUrl, main.scanUrl);
        QCOMPARE(storedNetworks().size(), 2);
    }
};

QTEST_MAIN(tst_Networks)
#include "tst_networks.moc"
