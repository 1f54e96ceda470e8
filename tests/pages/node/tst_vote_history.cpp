// The vote lists ("/voteHistory") against the local chain's governance
// state: a vote made through the road, cancelled only once the chain has
// reached its unlock height; the own vote's rows and unlock time, all votes
// a page at a time, the totals, answers overtaken by a newer load, and the
// cancel's checks before the gate.

#include "vote_fixture.h"

#include "pages/node/vote_rows.h"
#include "support/answer_watch.h"

#include <QSet>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

using Controller = WalletEcologyVoteListController;

// A page of `count` votes numbered from `first`, each with the instance given.
Json votePage(int first, int count, qint64 instance = 1)
{
    Json rows = Json::array();
    for (int i = first; i < first + count; ++i) {
        Json row = VoteFixture::vote(QStringLiteral("0xvote%1").arg(i), instance, 100 + i);
        row["name"] = "SERVICE";
        rows.push_back(row);
    }
    return {{"dataList", rows}, {"pageNumber", 1}, {"pageSize", 20}, {"pageTotal", 2}, {"dataTotal", 27}};
}

Json totals(double tovc, double drav, double sova)
{
    return {{"voteAmountTotal", tovc + drav + sova},
            {"dravVoteAmountTotal", drav},
            {"tovcVoteAmountTotal", tovc},
            {"sovaVoteAmountTotal", sova}};
}

}

Q_DECLARE_METATYPE(Json)

class tst_VoteHistory : public QObject
{
    Q_OBJECT

    VoteFixture m_app;

    Controller *openLists()
    {
        auto *lists = m_app.f.open<Controller>();
        if (!lists || !QTest::qWaitFor([&] { return !lists->myVoteRefreshing() && !lists->allVoteRefreshing()
                                                    && !lists->statisticsRefreshing(); }, 10000))
            return nullptr;
        return lists;
    }

    // The own vote shown with its unlock time known.
    Controller *openWithVote(const Json &vote)
    {
        m_app.answer("vote.getAccountVote", vote);
        Controller *lists = openLists();
        if (!lists || !QTest::qWaitFor([&] { return VoteFixture::shown(lists->myVoteRows(), 8) != u"-"_s; }, 10000))
            return nullptr;
        m_app.f.clock.advance(500);
        return lists->lockTimeLoaded() ? lists : nullptr;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.reset(&error), qPrintable(error));
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.passwordPrompts = 0;
        m_app.newWallet(50 * VoteFixture::kCoin);
    }

    // A vote made through the road shows as the own vote; its cancel is
    // refused with the wait before the unlock height and, once the chain
    // passed it, goes out naming the vote by its code, hands the DRAV back,
    // keeps a record when the coin is cached, and leaving the result page
    // finds no vote any more. The totals follow the chain.
    void cancelAfterTheUnlockHeight_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("coin cached: a record") << true;
        QTest::newRow("coin not cached: no record") << false;
    }

    void cancelAfterTheUnlockHeight()
    {
        QFETCH(bool, cached);
        QVERIFY(VoteFixture::storeCoins(cached));
        auto *lists = openLists();
        QVERIFY(lists);
        const QString dravTotal = VoteFixture::shown(lists->statisticsRows(), 1);
        const qint64 drav = m_app.balance(VoteFixture::kDrav);
        const qint64 tovc = m_app.balance(1);

        const QString code = m_app.castVote(7);
        QVERIFY(!code.isEmpty());
        QCOMPARE(m_app.balance(VoteFixture::kDrav), drav - 7 * VoteFixture::kCoin);
        lists = openLists();
        QVERIFY(lists);
        RecordListModel<VoteListItem> &rows = lists->myVoteRows();
        QCOMPARE(rows.count(), 10);
        QCOMPARE(VoteFixture::shown(rows, VoteRows::Code), code);
        QCOMPARE(VoteFixture::shown(rows, VoteRows::Instance), cached ? u"DRAV"_s : u"- -"_s);
        QCOMPARE(VoteFixture::shown(rows, VoteRows::Amount), u"7"_s);
        QCOMPARE(VoteFixture::shown(rows, VoteRows::VoteAddress), m_app.wallet.walletAddress);
        QCOMPARE(VoteFixture::shown(rows, VoteRows::SuperNode), m_app.firstCandidate());
        QCOMPARE(VoteFixture::shown(lists->statisticsRows(), 1), QString::number(dravTotal.toLongLong() + 7));
        QTRY_COMPARE_WITH_TIMEOUT(VoteFixture::shown(rows, VoteRows::UnlockTime), u"10 minute(s) later"_s, 10000);
        m_app.f.clock.advance(500);
        QVERIFY(lists->lockTimeLoaded());

        // Before the unlock height: told how long, nothing asked or sent.
        m_app.f.passwordPrompts = 0;
        m_app.f.chain.clearRequests();
        lists->cancelVoteAction(VoteRows::Operate);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts,
                                  QStringList{u"Expected 10 minute(s) the vote can be canceled later"_s}, 10000);
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.asked(u"/broadcast/mail/tx/v2"_s), 0);

        m_app.advance(VoteFixture::kLockBlocks);
        m_app.f.notifier.toasts.clear();
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        lists->cancelVoteAction(VoteRows::Operate);
        QVERIFY(m_app.f.waitFor(u"/successSend"_s, 20000));
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(lists->gasRaw(), VoteFixture::kGas);
        const QList<Json> contexts = m_app.broadcastContexts();
        QCOMPARE(contexts.size(), 1);
        QCOMPARE(contexts.first().value("eventType", std::string()), std::string("SUPERNODE_CANCEL"));
        QCOMPARE(contexts.first().value("instanceType", std::string()), std::string("DApp"));
        QCOMPARE(QString::fromStdString(contexts.first()["data"].dump()), uR"({"voteHash":"%1"})"_s.arg(code));
        const QList<WalletTransRecordEntity> kept = m_app.records(10);
        QCOMPARE(kept.size(), cached ? 1 : 0);
        if (cached) {
            QCOMPARE(kept.first().instanceName, u"VOTE"_s);
            QCOMPARE(kept.first().instanceId, qint64(5));
            QCOMPARE(kept.first().tokenName, u"DRAV"_s);
            QCOMPARE(kept.first().tokenId, VoteFixture::kDrav);
            QVERIFY(!kept.first().hash.isEmpty());
        }
        QCOMPARE(m_app.f.notifier.toasts, QStringList{});

        m_app.advance(1);
        QCOMPARE(m_app.balance(VoteFixture::kDrav), drav);
        QCOMPARE(m_app.balance(1), tovc - 2 * VoteFixture::kGas);

        // Leaving the result page asks for the own vote again: there is none.
        m_app.f.chain.clearRequests();
        m_app.f.navigator().back();
        QVERIFY(m_app.f.waitFor(u"/voteHistory"_s));
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 0, 10000);
        QCOMPARE(m_app.asked(u"vote.getAccountVote"_s), 1);
    }

    // The own vote's ten rows: whole coins cut, the instance's cached symbol
    // ("- -" when not cached), and the unlock time from the chain's height
    // in its largest unit, shown 500 ms after the height came; until then
    // the last three rows wait and the action cannot be tapped.
    void ownVoteRows_data()
    {
        QTest::addColumn<qint64>("instance");   // 0: absent
        QTest::addColumn<qint64>("aheadBlocks");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<QString>("unlockTime");
        QTest::newRow("1000 blocks ahead") << qint64(1) << qint64(1000) << qint64(2500000000) << u"TOVC"_s << u"2"_s
                                           << u"1 hour(s) later"_s;
        QTest::newRow("100 blocks ahead") << qint64(2) << qint64(100) << qint64(999999999) << u"MUVO"_s << u"0"_s
                                          << u"10 minute(s) later"_s;
        QTest::newRow("one block ahead") << qint64(1) << qint64(1) << qint64(1000000000) << u"TOVC"_s << u"1"_s
                                         << u"6 second(s) later"_s;
        QTest::newRow("at the height") << qint64(1) << qint64(0) << qint64(0) << u"TOVC"_s << u"0"_s << u"Now"_s;
        QTest::newRow("below the height") << qint64(1) << qint64(-5) << qint64(0) << u"TOVC"_s << u"0"_s << u"Now"_s;
        QTest::newRow("instance not cached") << qint64(99) << qint64(0) << qint64(0) << u"- -"_s << u"0"_s << u"Now"_s;
        QTest::newRow("instance absent: the core") << qint64(0) << qint64(0) << qint64(0) << u"TOVC"_s << u"0"_s
                                                    << u"Now"_s;
    }

    void ownVoteRows()
    {
        QFETCH(qint64, instance);
        QFETCH(qint64, aheadBlocks);
        QFETCH(qint64, amount);
        QFETCH(QString, symbol);
        QFETCH(QString, coins);
        QFETCH(QString, unlockTime);
        m_app.advance(10);
        const qint64 unlock = m_app.height() + aheadBlocks;
        m_app.answer("vote.getAccountVote", VoteFixture::vote(u"0xc0de"_s, instance ? std::optional<qint64>(instance) : std::optional<qint64>(),
                                                              unlock, amount));
        Controller *lists = openLists();
        QVERIFY(lists);
        RecordListModel<VoteListItem> &rows = lists->myVoteRows();
        QCOMPARE(rows.count(), 10);
        QCOMPARE(VoteFixture::shown(rows, 0), u"0xc0de"_s);
        QCOMPARE(VoteFixture::shown(rows, 1), symbol);
        QCOMPARE(VoteFixture::shown(rows, 6), coins);
        QCOMPARE(VoteFixture::shown(rows, 7), QString::number(unlock));
        QCOMPARE(VoteFixture::shown(rows, 9), u"Cancel voting"_s);
        QTRY_COMPARE_WITH_TIMEOUT(VoteFixture::shown(rows, 8), unlockTime, 10000);
        QCOMPARE(lists->lastBlockHeight(), m_app.height());

        // The height is in; the rows still wait for 500 ms.
        QVERIFY(!lists->lockTimeLoaded());
        QVERIFY(rows.shown(9, "waiting").toBool());
        QVERIFY(!rows.shown(9, "action").toBool());
        m_app.f.clock.advance(499);
        QVERIFY(!lists->lockTimeLoaded());
        m_app.f.clock.advance(1);
        QVERIFY(lists->lockTimeLoaded());
        QVERIFY(!rows.shown(9, "waiting").toBool());
        QVERIFY(rows.shown(9, "action").toBool());
        QVERIFY(rows.shown(7, "copyable").toBool());
        QVERIFY(!rows.shown(8, "copyable").toBool());
    }

    // A failed height leaves the time at "-" and the action unavailable.
    void failedHeightKeepsTheActionAway()
    {
        m_app.f.chain.fault(u"/api/v1/getLastBlockHeight"_s, u"http500"_s, {{"times", 1}});
        m_app.answer("vote.getAccountVote", VoteFixture::vote(u"0xc0de"_s, 1, 1));
        m_app.f.chain.clearRequests();
        Controller *lists = openLists();
        QVERIFY(lists);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.asked(u"/api/v1/getLastBlockHeight"_s), 1, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // its failure is in
        m_app.f.clock.advance(1000);
        QCOMPARE(VoteFixture::shown(lists->myVoteRows(), 8), u"-"_s);
        QVERIFY(!lists->lockTimeLoaded());
        QSignalSpy confirm(lists, &Controller::cancelConfirmRequested);
        lists->requestCancel(9);
        QCOMPARE(confirm.count(), 0);

        // The next pull-down brings it.
        lists->getMyAccountVote();
        QTRY_COMPARE_WITH_TIMEOUT(VoteFixture::shown(lists->myVoteRows(), 8), u"Now"_s, 10000);
        m_app.f.clock.advance(500);
        QVERIFY(lists->lockTimeLoaded());
        lists->requestCancel(9);
        QCOMPARE(confirm.count(), 1);
    }

    // A wallet without a vote sees nothing in its tab and still pages
    // through all votes; a vote that went empties the tab again.
    void noVote()
    {
        m_app.answer("vote.getAccountVote", Json(nullptr));
        m_app.answer("vote.getVoteList", votePage(1, 3));
        Controller *lists = openLists();
        QVERIFY(lists);
        QCOMPARE(lists->myVoteRows().count(), 0);
        QCOMPARE(lists->allVoteRows().count(), 3);

        m_app.answer("vote.getAccountVote", VoteFixture::vote(u"0xc0de"_s, 1, 1));
        lists->getMyAccountVote();
        QTRY_COMPARE_WITH_TIMEOUT(lists->myVoteRows().count(), 10, 10000);
        m_app.answer("vote.getAccountVote", Json(nullptr));
        lists->getMyAccountVote();
        QTRY_COMPARE_WITH_TIMEOUT(lists->myVoteRows().count(), 0, 10000);
        QVERIFY(!lists->lockTimeLoaded());
    }

    // The chain's 27 votes: a page of 20 keeps the footer; the next page
    // of 7 is appended and ends it; a pull-down shows page 1 alone and the
    // next pull-up asks for page 2 again. Cached coins name their votes.
    void pagesOfAllVotes()
    {
        Controller *lists = openLists();
        QVERIFY(lists);
        RecordListModel<AllVoteListEntity::DataList> &rows = lists->allVoteRows();
        QCOMPARE(rows.count(), 20);
        QCOMPARE(lists->pageNum(), qint64(1));
        QVERIFY(!lists->allVoteNoMore());

        m_app.f.chain.clearRequests();
        lists->onLoadAllTotalVote();
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 27, 10000);
        QCOMPARE(lists->pageNum(), qint64(2));
        QVERIFY(lists->allVoteNoMore());
        QSet<QString> codes;
        for (int i = 0; i < rows.count(); ++i) {
            codes << VoteFixture::shown(rows, i, "hashText");
            QVERIFY(QStringList({u"TOVC"_s, u"DRAV"_s, u"SOVA"_s}).contains(VoteFixture::shown(rows, i, "nameText")));
            QCOMPARE(VoteFixture::shown(rows, i, "amountText"),
                     VoteRows::wholeCoins(rows.at(i).amount));
        }
        QCOMPARE(codes.size(), 27);

        // No more: a pull-up asks nothing.
        lists->onLoadAllTotalVote();
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.asked(u"vote.getVoteList"_s), 1);

        lists->getAllTotalVote();
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 20, 10000);
        QCOMPARE(lists->pageNum(), qint64(1));
        QVERIFY(!lists->allVoteNoMore());
        m_app.f.chain.clearRequests();
        lists->onLoadAllTotalVote();
        QTRY_COMPARE_WITH_TIMEOUT(rows.count(), 27, 10000);
        const Json request = m_app.f.chain.lastRequest();
        QVERIFY(QString::fromStdString(request.value("target", std::string())).contains(u"pageNum=2"_s));
    }

    // A failed pull-up keeps the rows and asks for the same page next time.
    void failedPageIsAskedAgain()
    {
        Controller *lists = openLists();
        QVERIFY(lists);
        m_app.f.chain.fault(u"vote.getVoteList"_s, u"refuse"_s, {{"message", "busy"}, {"times", 1}});
        m_app.f.chain.clearRequests();
        lists->onLoadAllTotalVote();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.asked(u"vote.getVoteList"_s), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(lists->pageNum(), qint64(1), 10000);
        QCOMPARE(lists->allVoteRows().count(), 20);
        QVERIFY(!lists->allVoteNoMore());
        lists->onLoadAllTotalVote();
        QTRY_COMPARE_WITH_TIMEOUT(lists->allVoteRows().count(), 27, 10000);
    }

    // A vote of a coin not cached keeps the name the node gave.
    void serviceNameWhenNotCached()
    {
        Json page = votePage(1, 2);
        page["dataList"][1]["voteInstance"] = 99;
        m_app.answer("vote.getVoteList", page);
        Controller *lists = openLists();
        QVERIFY(lists);
        QCOMPARE(VoteFixture::shown(lists->allVoteRows(), 0, "nameText"), u"TOVC"_s);
        QCOMPARE(VoteFixture::shown(lists->allVoteRows(), 1, "nameText"), u"SERVICE"_s);
        QVERIFY(lists->allVoteNoMore());
    }

    // Before the totals come the tab shows "Vote total" with "0"; then one
    // row per coin, shares of the three rounded once, "--" when they add
    // up to nothing; a failed answer keeps the rows and ends the indicator.
    void statistics_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shares");
        QTest::newRow("totals") << totals(2500, 1500, 500) << QStringList{"2500", "1500", "500"}
                                << QStringList{"55.56%", "33.33%", "11.11%"};
        QTest::newRow("zero totals") << totals(0, 0, 0) << QStringList{"0", "0", "0"}
                                     << QStringList{"--", "--", "--"};
        QTest::newRow("DRAV zero") << totals(10.9, 0, 30.2) << QStringList{"10", "0", "30"}
                                   << QStringList{"26.52%", "0.00%", "73.48%"};
        QTest::newRow("members absent") << Json::object() << QStringList{"0", "0", "0"}
                                        << QStringList{"--", "--", "--"};
    }

    void statistics()
    {
        QFETCH(Json, answer);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shares);
        m_app.f.chain.fault(u"vote.getVoteStat"_s, u"delay"_s, {{"delayMs", 300}, {"times", 1}});
        m_app.answer("vote.getVoteStat", answer);
        auto *lists = m_app.f.open<Controller>();
        RecordListModel<VoteListItem> &rows = lists->statisticsRows();
        QCOMPARE(rows.count(), 1);
        QCOMPARE(VoteFixture::shown(rows, 0, "title"), u"vote_total"_s);
        QCOMPARE(VoteFixture::shown(rows, 0), u"0"_s);
        QVERIFY(lists->statisticsRefreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!lists->statisticsRefreshing(), 10000);
        QStringList shownValues, shownShares;
        for (int i = 0; i < rows.count(); ++i) {
            shownValues << VoteFixture::shown(rows, i);
            shownShares << VoteFixture::shown(rows, i, "share");
            QVERIFY(!rows.shown(i, "copyable").toBool());
        }
        QCOMPARE(shownValues, values);
        QCOMPARE(shownShares, shares);

        m_app.f.chain.fault(u"vote.getVoteStat"_s, u"http500"_s, {{"times", 1}});
        lists->getVoteStatisticsList();
        QVERIFY(lists->statisticsRefreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!lists->statisticsRefreshing(), 10000);
        QCOMPARE(rows.count(), 3);
        QCOMPARE(VoteFixture::shown(rows, 0), values.first());
    }

    // Answers that do not read as the records keep what is shown, say so
    // and never take the screen down.
    void malformedAnswers_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<int>("tab");
        QTest::newRow("own vote: a list") << u"vote.getAccountVote"_s << Json::array({1, 2}) << int(Controller::MyVote);
        QTest::newRow("own vote: amount as text") << u"vote.getAccountVote"_s << Json{{"amount", "12"}}
                                                  << int(Controller::MyVote);
        QTest::newRow("page: rows not a list") << u"vote.getVoteList"_s << Json{{"dataList", "none"}}
                                               << int(Controller::AllVotes);
        QTest::newRow("page: a row of text") << u"vote.getVoteList"_s << Json{{"dataList", Json::array({"0xvote"})}}
                                             << int(Controller::AllVotes);
        QTest::newRow("totals: a number") << u"vote.getVoteStat"_s << Json(12) << int(Controller::Statistics);
        QTest::newRow("totals: text") << u"vote.getVoteStat"_s << Json{{"tovcVoteAmountTotal", "12"}}
                                      << int(Controller::Statistics);
    }

    void malformedAnswers()
    {
        QFETCH(QString, endpoint);
        QFETCH(Json, answer);
        QFETCH(int, tab);
        m_app.answer(endpoint.toLatin1().constData(), answer);
        const SharedNotifierScope clientToasts(&m_app.f.notifier);
        Controller *lists = openLists();
        QVERIFY(lists);
        if (tab == Controller::MyVote)
            QCOMPARE(lists->myVoteRows().count(), 0);
        else if (tab == Controller::AllVotes)
            QCOMPARE(lists->allVoteRows().count(), 0);
        else
            QCOMPARE(VoteFixture::shown(lists->statisticsRows(), 0, "title"), u"vote_total"_s);
        QTRY_COMPARE(m_app.f.notifier.toasts, QStringList{VoteFixture::text("service_connection_error")});

        // A good answer after it is shown.
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", endpoint.toStdString()}, {"remove", true}});
        if (tab == Controller::AllVotes) {
            lists->getAllTotalVote();
            QTRY_COMPARE_WITH_TIMEOUT(lists->allVoteRows().count(), 20, 10000);
        } else if (tab == Controller::Statistics) {
            lists->getVoteStatisticsList();
            QTRY_COMPARE_WITH_TIMEOUT(lists->statisticsRows().count(), 3, 10000);
        }
    }

    // A load overtaken by a newer one of its tab drops its answer, even
    // when that answer comes last and says something newer.
    void overtakenAnswerIsDropped_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("tab");
        QTest::addColumn<Json>("shownAnswer");
        QTest::addColumn<Json>("lateAnswer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("own vote") << u"vote.getAccountVote"_s << int(Controller::MyVote)
                                  << VoteFixture::vote(u"0xnew"_s, 1, 1) << VoteFixture::vote(u"0xlate"_s, 1, 1)
                                  << u"0xnew"_s;
        QTest::newRow("all votes") << u"vote.getVoteList"_s << int(Controller::AllVotes) << votePage(1, 3)
                                   << votePage(50, 3) << u"0xvote1"_s;
        QTest::newRow("totals") << u"vote.getVoteStat"_s << int(Controller::Statistics) << totals(7, 0, 0)
                                << totals(9, 0, 0) << u"7"_s;
    }

    void overtakenAnswerIsDropped()
    {
        QFETCH(QString, endpoint);
        QFETCH(int, tab);
        QFETCH(Json, shownAnswer);
        QFETCH(Json, lateAnswer);
        QFETCH(QString, shown);
        Controller *lists = openLists();
        QVERIFY(lists);
        RecordListModelBase *rows = &lists->statisticsRows();
        if (tab == Controller::MyVote)
            rows = &lists->myVoteRows();
        else if (tab == Controller::AllVotes)
            rows = &lists->allVoteRows();
        const char *role = tab == Controller::AllVotes ? "hashText" : "value";
        const auto load = [&] {
            if (tab == Controller::MyVote)
                lists->getMyAccountVote();
            else if (tab == Controller::AllVotes)
                lists->getAllTotalVote();
            else
                lists->updateSelectIndex(Controller::Statistics);   // its first show loads again
        };

        m_app.f.chain.fault(endpoint, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        m_app.f.chain.clearRequests();
        if (tab == Controller::Statistics)
            lists->getVoteStatisticsList();
        else
            load();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.asked(endpoint), 1, 10000);
        m_app.answer(endpoint.toLatin1().constData(), shownAnswer);
        load();
        const auto first = [&] { return rows->count() > 0 ? VoteFixture::shown(*rows, 0, role) : QString(); };
        QTRY_COMPARE_WITH_TIMEOUT(first(), shown, 10000);
        // The first load's answer is made after its delay, from this answer.
        m_app.answer(endpoint.toLatin1().constData(), lateAnswer);
        QVERIFY(AnswerWatch::waitForQuiet());   // the late answer has come
        QCOMPARE(first(), shown);
        QCOMPARE(m_app.asked(endpoint), 2);
    }

    // Tabs remember the last tap, and every tap loads its tab again: a
    // list left open shows what changed meanwhile.
    void tabsLoadWhenChosen()
    {
        Controller *lists = openLists();
        QVERIFY(lists);
        QCOMPARE(Controller::tabTitles(), (QStringList{u"my_vote"_s, u"all_vote"_s, u"vote_statistics"_s}));
        QCOMPARE(lists->selectIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!lists->myVoteRefreshing() && !lists->allVoteRefreshing(), 10000);
        m_app.f.chain.clearRequests();
        lists->updateSelectIndex(Controller::AllVotes);
        lists->updateSelectIndex(Controller::Statistics);
        lists->updateSelectIndex(Controller::AllVotes);
        lists->updateSelectIndex(Controller::MyVote);
        lists->updateSelectIndex(7);
        QCOMPARE(lists->selectIndex(), int(Controller::MyVote));
        QTRY_VERIFY_WITH_TIMEOUT(!lists->allVoteRefreshing() && !lists->statisticsRefreshing()
                                     && !lists->myVoteRefreshing(), 10000);
        QCOMPARE(m_app.asked(u"vote.getVoteList"_s), 2);
        QCOMPARE(m_app.asked(u"vote.getVoteStat"_s), 1);
        QCOMPARE(m_app.asked(u"vote.getAccountVote"_s), 1);
    }

    // The own vote's unlock time, read when the list opened, follows the
    // chain once "My votes" is chosen again.
    void unlockTimeFollowsTheChainWhenChosenAgain()
    {
        QVERIFY(!m_app.castVote(7).isEmpty());
        Controller *lists = openLists();
        QVERIFY(lists);
        RecordListModel<VoteListItem> &rows = lists->myVoteRows();
        QTRY_COMPARE_WITH_TIMEOUT(VoteFixture::shown(rows, VoteRows::UnlockTime), u"10 minute(s) later"_s, 10000);
        m_app.advance(VoteFixture::kLockBlocks);
        lists->updateSelectIndex(Controller::AllVotes);
        lists->updateSelectIndex(Controller::MyVote);
        QTRY_COMPARE_WITH_TIMEOUT(VoteFixture::shown(rows, VoteRows::UnlockTime), u"Now"_s, 10000);
    }

    // A fee that comes as 0 ends the cancel with a message, before the gate.
    void cancelWithoutAFeeSaysSo()
    {
        Controller *lists = openWithVote(VoteFixture::vote(u"0xc0de"_s, 1, 0));
        QVERIFY(lists);
        m_app.answer("tx.getGas", 0);
        m_app.f.chain.clearRequests();
        lists->cancelVoteAction(VoteRows::Operate);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{VoteFixture::text("send_fee_unknown")}, 10000);
        QVERIFY(!m_app.f.loadingView.isBusy());
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.asked(u"/broadcast/mail/tx/v2"_s), 0);
    }

    // A vote still locked is only told how long to wait, from the height
    // read again: no gate, no fee, nothing sent.
    void cancelWaitsForTheUnlockHeight_data()
    {
        QTest::addColumn<qint64>("aheadBlocks");
        QTest::addColumn<QString>("toast");
        QTest::newRow("one block") << qint64(1) << u"Expected 6 second(s) the vote can be canceled later"_s;
        QTest::newRow("100 blocks") << qint64(100) << u"Expected 10 minute(s) the vote can be canceled later"_s;
        QTest::newRow("1000 blocks") << qint64(1000) << u"Expected 1 hour(s) the vote can be canceled later"_s;
    }

    void cancelWaitsForTheUnlockHeight()
    {
        QFETCH(qint64, aheadBlocks);
        QFETCH(QString, toast);
        Controller *lists = openWithVote(VoteFixture::vote(u"0xc0de"_s, 1, m_app.height() + aheadBlocks + 3));
        QVERIFY(lists);
        // The chain moves on meanwhile: the check reads its height again.
        m_app.advance(3);
        m_app.f.chain.clearRequests();
        lists->cancelVoteAction(VoteRows::Operate);
        QVERIFY(m_app.f.loadingView.isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{toast}, 10000);
        QTRY_VERIFY(!m_app.f.loadingView.isBusy());
        QCOMPARE(lists->lastBlockHeight(), m_app.height());
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.asked(u"tx.getGas"_s), 0);
        QCOMPARE(m_app.asked(u"/broadcast/mail/tx/v2"_s), 0);
    }

    // A vote without a code cannot be named to the chain: refused at the
    // tap and again at the action, before the height, the fee or the gate.
    void voteWithoutCodeIsRefused_data()
    {
        QTest::addColumn<Json>("hash");
        QTest::newRow("absent") << Json(nullptr);
        QTest::newRow("empty") << Json("");
        QTest::newRow("blank") << Json("  ");
    }

    void voteWithoutCodeIsRefused()
    {
        QFETCH(Json, hash);
        Json vote = VoteFixture::vote(u"0xc0de"_s, 1, 1);
        vote["hash"] = hash;
        Controller *lists = openWithVote(vote);
        QVERIFY(lists);
        QCOMPARE(VoteFixture::shown(lists->myVoteRows(), 0), u"- -"_s);
        QVERIFY(!lists->myVoteRows().shown(0, "copyable").toBool());
        QSignalSpy confirm(lists, &Controller::cancelConfirmRequested);
        m_app.f.chain.clearRequests();
        lists->requestCancel(VoteRows::Operate);
        lists->cancelVoteAction(VoteRows::Operate);
        const QString refusal = VoteFixture::text("vote_code_missing");
        QCOMPARE(m_app.f.notifier.toasts, (QStringList{refusal, refusal}));
        QCOMPARE(confirm.count(), 0);
        QVERIFY(!m_app.f.loadingView.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.f.chain.requests().size(), std::size_t(0));
    }

    // A failed height ends the action before the gate, the view gone.
    void failedHeightEndsTheCancel()
    {
        Controller *lists = openWithVote(VoteFixture::vote(u"0xc0de"_s, 1, 1));
        QVERIFY(lists);
        m_app.f.chain.fault(u"/api/v1/getLastBlockHeight"_s, u"refuse"_s, {{"message", "later"}, {"times", 1}});
        lists->cancelVoteAction(VoteRows::Operate);
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.loadingView.isBusy(), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QCOMPARE(m_app.asked(u"tx.getGas"_s), 0);
    }
};

QTEST_MAIN(tst_VoteHistory)

#include "tst_vote_history.moc"
