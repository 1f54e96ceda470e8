// The node list ("/nodeList") against the local chain: four tabs paged by
// the explorer, each on its own; a page of fewer than 20 servers is the
// last; what a failed, empty or unreadable page leaves; answers overtaken
// by a newer question of their tab; and how a server's card reads.

#include "candidate_fixture.h"

#include "app/notifier.h"
#include "pages/node/node_list_controller.h"
#include "ui/toast_util.h"
#include "support/answer_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString kPage = u"/api/v1/getMergeMinerPage"_s;

using Counts = std::array<int, NodeListController::kTabs>;

// The wallet address of server `index` of a tab: 34 characters.
QString serverAddress(int tab, int index) { return u"N%1Server%2"_s.arg(tab).arg(index, 24, 10, QLatin1Char('0')); }

}

class tst_NodeList : public QObject
{
    Q_OBJECT

    CandidateFixture m_app;
    std::unique_ptr<SharedNotifierScope> m_clientToasts;

    // The chain's node servers: `counts[tab]` of each kind, each a wallet
    // and a miner address and the instances it maintains.
    void serveServers(const Counts &counts)
    {
        Json servers = Json::array();
        for (int tab = 0; tab < NodeListController::kTabs; ++tab)
            for (int i = 0; i < counts.at(std::size_t(tab)); ++i)
                servers.push_back({{"tab", tab},
                                   {"walletAddress", serverAddress(tab, i).toStdString()},
                                   {"minerAddress", (u"M"_s + serverAddress(tab, i).mid(1)).toStdString()},
                                   {"maintainVoList", Json::array({{{"instance", 1},
                                                                    {"instanceSymbol", "TOVC"},
                                                                    {"nodeRole", "DPOS_SUPERNODE"},
                                                                    {"voteTotal", 0}}})}});
        m_app.f.chain.admin(u"/admin/fixture"_s, {{"nodeServers", servers}});
    }

    NodeListController *openList()
    {
        auto *list = m_app.f.openRoute<NodeListController>(u"/nodeList"_s);
        if (!list)
            return nullptr;
        for (int tab = 0; tab < NodeListController::kTabs; ++tab)
            if (!QTest::qWaitFor([&] { return list->tab(tab)->isLoaded() && !list->tab(tab)->isLoading(); }, 10000))
                return nullptr;
        return list;
    }

    static QStringList walletsOf(const NodeServerTab &tab)
    {
        QStringList wallets;
        for (const auto &server : tab.rows().records())
            wallets << server.walletAddress.value_or(QString());
        return wallets;
    }

    // The pages the chain was asked for since the last clear, as "tab:page".
    QStringList pagesAsked() const
    {
        QStringList asked;
        for (const Json &request : m_app.f.chain.requests()) {
            if (request.value("path", std::string()) != kPage.toStdString())
                continue;
            const QUrlQuery query(QUrl(QString::fromStdString(request.value("target", std::string()))).query());
            asked << query.queryItemValue(u"tab"_s) + u':' + query.queryItemValue(u"pageIndex"_s);
        }
        return asked;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clientToasts = std::make_unique<SharedNotifierScope>(&m_app.f.notifier);
        m_app.newWallet(0);
    }

    void cleanupTestCase() { m_clientToasts.reset(); }

    void init()
    {
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
    }

    // Each tab shows the servers of its own kind; a full first page may
    // have more, which a pull-up appends, and a short page is the last.
    void fourTabsPaged_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("servers");
        QTest::addColumn<QList<int>>("shownAfterEachPage");   // rows after page 1, 2, ...
        QTest::newRow("27 servers: 20 then 7") << 0 << 27 << QList<int>{20, 27};
        QTest::newRow("a short first page") << 1 << 3 << QList<int>{3};
        QTest::newRow("none") << 2 << 0 << QList<int>{0};
        QTest::newRow("exactly 20: an empty second page") << 3 << 20 << QList<int>{20, 20};
        QTest::newRow("45 servers: 20, 20, 5") << 3 << 45 << QList<int>{20, 40, 45};
    }

    void fourTabsPaged()
    {
        QFETCH(int, tab);
        QFETCH(int, servers);
        QFETCH(QList<int>, shownAfterEachPage);
        Counts counts{2, 2, 2, 2};
        counts.at(std::size_t(tab)) = servers;
        serveServers(counts);
        auto *list = openList();
        QVERIFY(list);
        for (int other = 0; other < NodeListController::kTabs; ++other)
            if (other != tab)
                QCOMPARE(walletsOf(*list->tab(other)), (QStringList{serverAddress(other, 0), serverAddress(other, 1)}));

        NodeServerTab *state = list->tab(tab);
        for (qsizetype page = 0; page < shownAfterEachPage.size(); ++page) {
            if (page > 0) {
                list->onLoadNodeServerList(tab);
                QTRY_VERIFY_WITH_TIMEOUT(!state->isLoading(), 10000);
            }
            QCOMPARE(state->rows().count(), shownAfterEachPage.at(page));
            QCOMPARE(state->noMore(), page == shownAfterEachPage.size() - 1);
        }
        QStringList expected;
        for (int i = 0; i < servers; ++i)
            expected << serverAddress(tab, i);
        QCOMPARE(walletsOf(*state), expected);

        // The last page came: a pull-up asks nothing more.
        m_app.f.chain.clearRequests();
        list->onLoadNodeServerList(tab);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(pagesAsked(), QStringList());
    }

    // Paging one tab leaves the others' page numbers alone.
    void pageNumbersAreTheTabs()
    {
        serveServers({45, 2, 45, 2});
        auto *list = openList();
        QVERIFY(list);
        m_app.f.chain.clearRequests();
        for (int i = 0; i < 2; ++i) {
            list->onLoadNodeServerList(2);
            QTRY_VERIFY_WITH_TIMEOUT(!list->tab(2)->isLoading(), 10000);
        }
        list->onLoadNodeServerList(0);
        QTRY_VERIFY_WITH_TIMEOUT(!list->tab(0)->isLoading(), 10000);
        QCOMPARE(pagesAsked(), (QStringList{u"2:2"_s, u"2:3"_s, u"0:2"_s}));
        QCOMPARE(list->tab(0)->rows().count(), 40);
        QCOMPARE(list->tab(2)->rows().count(), 45);
        // A number outside the four tabs is the first tab.
        QCOMPARE(list->tab(7), list->tab(0));
        QCOMPARE(list->tab(-1), list->tab(0));
    }

    // The first pages that fail or cannot be read leave their tabs empty,
    // each said once by the page's own toast (an empty page is an empty tab,
    // said by nothing: "none" above).
    void unreadableFirstPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << u"http500"_s;
        QTest::newRow("not JSON") << u"notJson"_s;
        QTest::newRow("empty body") << u"emptyBody"_s;
        QTest::newRow("numbers as text") << u"wrongKinds"_s;
        QTest::newRow("refused") << u"refuse"_s;
        QTest::newRow("deep nesting") << u"deepNesting"_s;
        QTest::newRow("no page at all") << u"nullData"_s;
        QTest::newRow("no envelope flag") << u"noFlag"_s;
    }

    void unreadableFirstPages()
    {
        QFETCH(QString, kind);
        serveServers({25, 25, 25, 25});
        m_app.f.chain.fault(kPage, kind);
        auto *list = openList();
        QVERIFY(list);
        for (int tab = 0; tab < NodeListController::kTabs; ++tab) {
            QCOMPARE(list->tab(tab)->rows().count(), 0);
            QVERIFY(list->tab(tab)->isLoaded());
            // Nothing more to pull up until the page opens again.
            QVERIFY(!list->tab(tab)->canLoadMore());
        }
        QCOMPARE(m_app.f.notifier.toasts, QStringList(4, CandidateFixture::text("service_connection_error")));
        QVERIFY(!m_app.f.loadingView.isBusy());
    }

    // A next page that fails keeps the rows and ends the loading; the next
    // pull-up asks the same page again.
    void failedNextPageAskedAgain()
    {
        serveServers({27, 2, 2, 2});
        auto *list = openList();
        QVERIFY(list);
        m_app.f.chain.clearRequests();
        m_app.f.chain.fault(kPage, u"http500"_s, {{"times", 1}});
        list->onLoadNodeServerList(0);
        QTRY_VERIFY_WITH_TIMEOUT(!list->tab(0)->isLoading(), 10000);
        QVERIFY(list->tab(0)->moreFailed());
        QCOMPARE(list->tab(0)->rows().count(), 20);
        QCOMPARE(m_app.f.notifier.toasts, QStringList{CandidateFixture::text("service_connection_error")});
        list->onLoadNodeServerList(0);
        QTRY_VERIFY_WITH_TIMEOUT(!list->tab(0)->isLoading(), 10000);
        QVERIFY(!list->tab(0)->moreFailed());
        QCOMPARE(list->tab(0)->rows().count(), 27);
        QCOMPARE(pagesAsked(), (QStringList{u"0:2"_s, u"0:2"_s}));
    }

    // One page at a time per tab, and an answer overtaken by a newer
    // question of its tab is dropped, whatever tab is shown meanwhile.
    void overtakenAnswers_data()
    {
        QTest::addColumn<bool>("reload");   // a first page asked while the next is on its way
        QTest::newRow("a second pull-up while the page comes") << false;
        QTest::newRow("the first page again while the next comes") << true;
    }

    void overtakenAnswers()
    {
        QFETCH(bool, reload);
        serveServers({27, 27, 2, 2});
        auto *list = openList();
        QVERIFY(list);
        m_app.f.chain.clearRequests();
        // The next page is served at once but its answer arrives late.
        m_app.f.chain.fault(kPage, u"lostAnswer"_s, {{"delayMs", 1500}, {"times", 1}});
        list->onLoadNodeServerList(0);
        list->updateSelectIndex(1);
        list->onLoadNodeServerList(1);
        QTRY_VERIFY_WITH_TIMEOUT(pagesAsked().size() >= 2, 10000);   // both pages have left
        if (reload)
            list->getNodeServerList(0);
        else
            list->onLoadNodeServerList(0);
        list->updateSelectIndex(0);
        QVERIFY(AnswerWatch::waitForQuiet());   // the late answer has come
        QTRY_VERIFY_WITH_TIMEOUT(!list->tab(0)->isLoading() && !list->tab(1)->isLoading(), 10000);
        QCOMPARE(list->tab(0)->rows().count(), reload ? 20 : 27);
        QCOMPARE(list->tab(0)->pageIndex(), reload ? 1 : 2);
        QCOMPARE(list->tab(1)->rows().count(), 27);
        QCOMPARE(walletsOf(*list->tab(1)).last(), serverAddress(1, 26));
        QCOMPARE(list->selectIndex(), 0);
        const QStringList asked = pagesAsked();
        QCOMPARE(asked.count(u"0:2"_s), 1);
        QCOMPARE(asked.count(u"0:1"_s), reload ? 1 : 0);
    }

    // How a server's card reads: "-" for an absent address (not copied),
    // the maintained instances as "<symbol> (<role>)", the first shown.
    void serverCards_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("wallet");
        QTest::addColumn<QString>("miner");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two instances")
            << uR"({"walletAddress":"Nw","minerAddress":"Mm","maintainVoList":[)"
               uR"({"instance":1,"instanceSymbol":"TOVC","nodeRole":"DPOS_SUPERNODE"},)"
               uR"({"instance":2,"instanceSymbol":"MUVO","nodeRole":"DPOS_FULLNODE"}]})"_s
            << u"Nw"_s << u"Mm"_s << QStringList{u"TOVC (DPOS_SUPERNODE)"_s, u"MUVO (DPOS_FULLNODE)"_s}
            << u"TOVC (DPOS_SUPERNODE)"_s;
        QTest::newRow("no miner") << uR"({"walletAddress":"Nw","maintainVoList":[]})"_s << u"Nw"_s << u"-"_s
                                  << QStringList{} << u"-"_s;
        QTest::newRow("empty addresses") << uR"({"walletAddress":"","minerAddress":""})"_s << u"-"_s << u"-"_s
                                         << QStringList{} << u"-"_s;
        QTest::newRow("no symbol, no role") << uR"({"maintainVoList":[{"instance":3}]})"_s << u"-"_s << u"-"_s
                                            << QStringList{u" ()"_s} << u" ()"_s;
    }

    void serverCards()
    {
        QFETCH(QString, server);
        QFETCH(QString, wallet);
        QFETCH(QString, miner);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        const auto row = NodeServerRow::of(NodeServerEntity::Content::fromJson(JsonRecord::parse(server.toStdString())));
        QCOMPARE(row.walletText, wallet);
        QCOMPARE(row.minerText, miner);
        QCOMPARE(row.walletCopyable, wallet != u"-"_s);
        QCOMPARE(row.minerCopyable, miner != u"-"_s);
        QCOMPARE(row.instanceItems, items);
        QCOMPARE(row.instanceText, shown);
    }

    // A tap copies an address that is there, and only that.
    void tapsCopy()
    {
        serveServers({2, 2, 2, 2});
        auto *list = openList();
        QVERIFY(list);
        QSignalSpy toasts(ToastUtil::instance(), &ToastUtil::toastRequested);
        list->copyAddress(1, 1, false);
        QCOMPARE(QGuiApplication::clipboard()->text(), serverAddress(1, 1));
        list->copyAddress(1, 1, true);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"M"_s + serverAddress(1, 1).mid(1));
        QCOMPARE(toasts.count(), 2);
        QGuiApplication::clipboard()->setText(u"kept"_s);
        list->copyAddress(1, 5, false);
        list->copyAddress(1, -1, true);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"kept"_s);
        QCOMPARE(toasts.count(), 2);
    }
};

QTEST_MAIN(tst_NodeList)
#include "tst_node_list.moc"
