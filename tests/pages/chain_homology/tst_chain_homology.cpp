// The consensus family on its routes against the local chain: the join's
// checks with the node at their thresholds, the join itself and what it
// leaves, the leave's two local checks at theirs and the leave, the lists
// and a stale answer, and the totals against the chain's state.

#include "family_fixture.h"

#include "pages/chain_homology/chain_homology_controller.h"
#include "pages/chain_homology/chain_homology_history_controller.h"
#include "pages/chain_homology/chain_homology_total_controller.h"
#include "net/http_util.h"
#include "support/answer_watch.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = FamilyFixture::kCoin;
const QString kBalancePath = u"/api/v1/getUsedTokenBalanceDetail"_s;

QVariant shown(FamilyTabState *tab, int row, const char *role) { return tab->rows().shown(row, role); }

}

class tst_ChainHomology : public QObject
{
    Q_OBJECT

    FamilyFixture m_app;

    ChainHomologyController *openJoin()
    {
        auto *join = m_app.f.openRoute<ChainHomologyController>(u"/chainHomology"_s);
        if (!join || !QTest::qWaitFor([&] { return join->isGasLoaded() && join->isBalanceLoaded(); }, 10000))
            return nullptr;
        return join;
    }

    ChainHomologyHistoryController *openLists()
    {
        auto *history = m_app.f.openRoute<ChainHomologyHistoryController>(u"/chainHomologyHistory"_s);
        if (!history
            || !QTest::qWaitFor([&] { return history->myConsensus()->isLoaded() && history->allConsensus()->isLoaded(); },
                                10000))
            return nullptr;
        return history;
    }

    // The own card's leave up to the sheet, or the toast that refused it.
    bool askToLeave(ChainHomologyHistoryController *history)
    {
        QSignalSpy sheet(history, &ChainHomologyHistoryController::unlockSheetRequested);
        history->appLockAction(0);
        return QTest::qWaitFor([&] { return sheet.count() == 1 || !m_app.f.notifier.toasts.isEmpty(); }, 10000)
               && sheet.count() == 1;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        m_app.f.chain.clearFaults();
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.passwordPrompts = 0;
        m_app.newWallet();
    }

    // The node is asked before the password: a member, a wallet that does
    // not vote and a vote below 1000 whole DRAV are refused with their
    // toast and no prompt; 1000 DRAV joins with a family lock of no coins.
    void joinChecks_data()
    {
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no vote") << qint64(0) << false << "not_enable_vote";
        QTest::newRow("999.999999999 DRAV") << 1000 * kCoin - 1 << false << "vote_amount_limit";
        QTest::newRow("1000 DRAV") << 1000 * kCoin << false << "";
        QTest::newRow("already a member") << 1500 * kCoin << true << "have_joined_consensus_family";
    }

    void joinChecks()
    {
        QFETCH(qint64, vote);
        QFETCH(bool, member);
        QFETCH(QString, toast);
        QVERIFY(m_app.arrange(vote, member ? m_app.membership(10) : Json::array()));
        auto *join = openJoin();
        QVERIFY(join);
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        join->submitAction();
        if (!toast.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{FamilyFixture::text(qPrintable(toast))}, 10000);
            QTRY_VERIFY(!m_app.f.busy.isBusy());
            QCOMPARE(m_app.f.passwordPrompts, 0);
            QVERIFY(m_app.broadcastContexts().isEmpty());
            QCOMPARE(m_app.records(14).size(), 0);
            QCOMPARE(m_app.current(), u"/chainHomology"_s);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        const QList<Json> contexts = m_app.broadcastContexts();
        QCOMPARE(contexts.size(), 1);
        QCOMPARE(QString::fromStdString(contexts.first().value("eventType", std::string())), u"DAO_FAMILY_LOCK"_s);
        QCOMPARE(QString::fromStdString(contexts.first().value("instanceType", std::string())), u"Token"_s);
        QCOMPARE(QString::fromStdString(contexts.first()["data"].dump()),
                 uR"({"deviceProjectName":"Pellam","walletAddress":"%1"})"_s.arg(m_app.wallet.walletAddress));
        QCOMPARE(m_app.records(14).size(), 1);
        QCOMPARE(m_app.records(14).first().instanceName, u"CF"_s);
        m_app.advance(1);

        // Leaving the result page opens the family list, which holds the new member.
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/chainHomologyHistory"_s, 10000);
        auto *history = m_app.top<ChainHomologyHistoryController>();
        QVERIFY(history);
        QTRY_COMPARE_WITH_TIMEOUT(history->myConsensus()->rows().count(), 1, 10000);
        QCOMPARE(shown(history->myConsensus(), 0, "addressText").toString(), m_app.wallet.walletAddress);
        QCOMPARE(shown(history->myConsensus(), 0, "joinTxText").toString(), m_app.records(14).first().hash);
        QCOMPARE(shown(history->myConsensus(), 0, "votesText").toString(), u"1000 DRAV"_s);
        QCOMPARE(shown(history->myConsensus(), 0, "showUnlock").toBool(), true);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown on the join form, whether it came when the
    // form opened or with the road's own read: never a true zero, and the
    // join is refused for that reason, not for a balance too small.
    void unreadableBalanceShowsUnknown_data()
    {
        QTest::addColumn<bool>("onOpening");
        QTest::newRow("on opening") << true;
        QTest::newRow("the road's read") << false;
    }

    void unreadableBalanceShowsUnknown()
    {
        QFETCH(bool, onOpening);
        QVERIFY(m_app.arrange(1000 * kCoin));
        QVERIFY(m_app.f.fund(m_app.wallet.walletAddress, kCoin / 4, ConsensusFamily::kInstance));   // 10.25 TOVC
        if (onOpening)
            m_app.f.chain.fault(kBalancePath, u"decimalComma"_s);
        auto *join = openJoin();
        QVERIFY(join);
        if (onOpening) {
            QCOMPARE(join->balanceText(), u"--"_s);
            return;
        }
        QCOMPARE(join->balanceText(), u"10.2500"_s);
        m_app.f.chain.fault(kBalancePath, u"decimalComma"_s);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        join->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{FamilyFixture::text("balance_unreadable")}, 20000);
        QCOMPARE(join->balanceText(), u"--"_s);
        QVERIFY(m_app.broadcastContexts().isEmpty());
    }

    // A leave needs 2000 DRAV of consensus votes, compared to the last base
    // unit, and 365 qualified days; short of either it is refused before the
    // fee is read and the password asked. At both it leaves with a family
    // unlock naming the wallet, and the own tab empties.
    void leaveChecks_data()
    {
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("toast");
        QTest::newRow("1999.999999999 DRAV") << 2000 * kCoin - 1 << qint64(400) << "vote_amount_limit_than";
        QTest::newRow("364 days") << 2000 * kCoin << qint64(364) << "day_limit_than";
        QTest::newRow("2000 DRAV and 365 days") << 2000 * kCoin << qint64(365) << "";
    }

    void leaveChecks()
    {
        QFETCH(qint64, vote);
        QFETCH(qint64, days);
        QFETCH(QString, toast);
        QVERIFY(m_app.arrange(vote, m_app.membership(days)));
        auto *history = openLists();
        QVERIFY(history);
        QCOMPARE(history->myConsensus()->rows().count(), 1);
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        if (!toast.isEmpty()) {
            QVERIFY(!askToLeave(history));
            QCOMPARE(m_app.f.notifier.toasts, QStringList{FamilyFixture::text(qPrintable(toast))});
            QCOMPARE(m_app.f.chain.requests().size(), std::size_t(0));   // not even the fee
            QCOMPARE(m_app.f.passwordPrompts, 0);
            return;
        }
        QVERIFY(askToLeave(history));
        QCOMPARE(history->unlockFeeText(), u"0.001 TOVC"_s);
        QCOMPARE(history->unlockContext(), ConsensusFamily::leaveContextText(u"0x5e11"_s));
        history->applyLock();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        const QList<Json> contexts = m_app.broadcastContexts();
        QCOMPARE(contexts.size(), 1);
        QCOMPARE(QString::fromStdString(contexts.first().value("eventType", std::string())), u"DAO_FAMILY_UNLOCK"_s);
        QCOMPARE(QString::fromStdString(contexts.first()["data"].dump()),
                 uR"({"walletAddress":"%1"})"_s.arg(m_app.wallet.walletAddress));
        QCOMPARE(m_app.records(15).size(), 1);
        m_app.advance(1);
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/chainHomologyHistory"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(history->myConsensus()->rows().count(), 0, 10000);
    }

    // A second join while the first is on its way (the node does not list
    // the member yet) is refused before the password: one fee is paid.
    void secondJoinWaitsForTheFirst()
    {
        QVERIFY(m_app.arrange(2000 * kCoin));
        auto *join = openJoin();
        QVERIFY(join);
        m_app.f.passwordEntries = {CoreFixture::kPassword, CoreFixture::kPassword};
        join->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/chainHomologyHistory"_s, 10000);
        join = openJoin();
        QVERIFY(join);
        QVERIFY(AnswerWatch::waitForQuiet());
        m_app.f.notifier.toasts.clear();

        join->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(m_app.f.notifier.toasts, QStringList{FamilyFixture::text("transaction_on_its_way")});
        QCOMPARE(m_app.current(), u"/chainHomology"_s);
        m_app.advance(1);
    }

    // A join or a leave whose broadcast was lost on its way (the chain never
    // took it), asked for again: the kept mail goes again as it was signed,
    // with no password, the toast names the family, and the chain takes it once.
    void lostRequestSentAgain_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("toast");
        QTest::newRow("join") << false << "family_join_sent_again";
        QTest::newRow("leave") << true << "family_leave_sent_again";
    }

    void lostRequestSentAgain()
    {
        QFETCH(bool, leave);
        QFETCH(QString, toast);
        QVERIFY(m_app.arrange(2000 * kCoin, leave ? m_app.membership(400) : Json::array()));
        const qint64 kind = leave ? 15 : 14;
        const auto request = [&] {
            if (!leave) {
                auto *join = openJoin();
                if (join)
                    join->submitAction();
                return join != nullptr;
            }
            auto *history = openLists();
            if (!history || !askToLeave(history))
                return false;
            history->applyLock();
            return true;
        };
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        m_app.f.passwordEntries = {CoreFixture::kPassword, CoreFixture::kPassword};
        QVERIFY(request());
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        HttpUtil::setTimeout(30s);
        QCOMPARE(m_app.records(kind).size(), 1);
        m_app.f.navigator().back();
        QVERIFY(AnswerWatch::waitForQuiet());
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();

        QVERIFY(request());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy() && !m_app.f.notifier.toasts.isEmpty(), 20000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(m_app.f.notifier.toasts,
                 QStringList{Translator::instance().translate(toast, {ConsensusFamily::kProjectName})});
        const QList<Json> bodies = m_app.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), m_app.records(kind).first().hash);
        m_app.advance(1);
        auto *history = openLists();
        QVERIFY(history);
        QTRY_COMPARE_WITH_TIMEOUT(history->myConsensus()->rows().count(), leave ? 0 : 1, 10000);
    }

    // The whole way on the chain: a wallet voting 2000 DRAV joins, its days
    // grow with the blocks, and after 365 of them it leaves.
    void joinThenLeave()
    {
        QVERIFY(m_app.arrange(2000 * kCoin));
        auto *join = openJoin();
        QVERIFY(join);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        join->submitAction();
        // The road's end, then where it led: a refused join fails at once.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy() && m_app.current() != u"/chainHomology"_s, 20000);
        QCOMPARE(m_app.current(), u"/successSend"_s);
        m_app.advance(1);

        auto *history = openLists();
        QVERIFY(history);
        QCOMPARE(history->myConsensus()->rows().count(), 1);
        QVERIFY(!askToLeave(history));
        QCOMPARE(m_app.f.notifier.toasts, QStringList{FamilyFixture::text("day_limit_than")});

        m_app.advance(365);
        history->getLockPositionList(ChainHomologyHistoryController::Mine);
        QTRY_VERIFY_WITH_TIMEOUT(shown(history->myConsensus(), 0, "daysText").toString().startsWith(u"36"_s), 10000);
        m_app.f.notifier.toasts.clear();
        QVERIFY(askToLeave(history));
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        history->applyLock();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.passwordPrompts == 2 && !m_app.f.busy.isBusy(), 20000);
        QCOMPARE(m_app.current(), u"/successSend"_s);
        m_app.advance(1);
        history = openLists();
        QVERIFY(history);
        QCOMPARE(history->myConsensus()->rows().count(), 0);
        for (int i = 0; i < history->allConsensus()->members().size(); ++i)
            QVERIFY(history->allConsensus()->members().at(i).walletAddress != m_app.wallet.walletAddress);
    }

    // The all tab lists every member with no unlock; the own tab of a
    // wallet that is no member is empty.
    void listsOfANonMember()
    {
        Json others = Json::array();
        for (const char *address : {"NBobBobBobBobBobBobBobBobBobBob123", "NCarolCarolCarolCarolCarolCarol12"})
            others.push_back({{"walletAddress", address}, {"joinTx", std::string("0x") + address[1]}, {"qualifiedDays", 3}});
        QVERIFY(m_app.arrange(1000 * kCoin, others));
        auto *history = openLists();
        QVERIFY(history);
        QCOMPARE(history->myConsensus()->rows().count(), 0);
        QCOMPARE(history->allConsensus()->rows().count(), 2);
        QCOMPARE(shown(history->allConsensus(), 1, "serialText").toString(), u"2"_s);
        QCOMPARE(shown(history->allConsensus(), 1, "addressText").toString(), u"NCarolCarolCarolCarolCarolCarol12"_s);
        QCOMPARE(shown(history->allConsensus(), 1, "showUnlock").toBool(), false);
        QCOMPARE(shown(history->allConsensus(), 1, "daysText").toString(), u"3 day(s)"_s);
    }

    // A load overtaken by a newer one of the same tab is dropped, even when
    // its answer comes last: a pull on the own tab, or the all tab shown for
    // the first time, while the opening's answer (made before the wallet
    // joined) is still on its way.
    void staleAnswersDropped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("method");
        QTest::newRow("own tab pulled") << int(ChainHomologyHistoryController::Mine) << "getAccountLock";
        QTest::newRow("all tab shown") << int(ChainHomologyHistoryController::All) << "getAllLockList";
    }

    void staleAnswersDropped()
    {
        QFETCH(int, kind);
        QFETCH(QString, method);
        QVERIFY(m_app.arrange(1000 * kCoin));
        m_app.f.chain.clearRequests();
        m_app.f.chain.fault(u"family."_s + method, u"lostAnswer"_s, {{"delayMs", 1500}, {"times", 1}});
        auto *history = m_app.f.openRoute<ChainHomologyHistoryController>(u"/chainHomologyHistory"_s);
        QVERIFY(history);
        const auto asked = [&] {
            int count = 0;
            for (const Json &request : m_app.f.chain.requests())
                count += QString::fromStdString(request.value("target", std::string())).contains(u"method="_s + method);
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(asked(), 1, 5000);   // answered already, on its way for 1.5 s
        QVERIFY(m_app.arrange(1000 * kCoin, m_app.membership(1)));
        if (kind == ChainHomologyHistoryController::Mine)
            history->getLockPositionList(kind);
        else
            history->updateSelectIndex(kind);
        FamilyTabState *tab = history->tab(kind);
        QTRY_COMPARE_WITH_TIMEOUT(tab->rows().count(), 1, 5000);
        QVERIFY(AnswerWatch::waitForQuiet());   // the first answer has come
        QCOMPARE(tab->rows().count(), 1);
        QCOMPARE(shown(tab, 0, "addressText").toString(), m_app.wallet.walletAddress);
    }

    // The three figures are the chain's: its members, their DRAV votes and
    // what they joined with, in DRAV as the node gives them (not in base
    // units), shown as they come.
    void totalsMatchTheChain_data()
    {
        QTest::addColumn<qint64>("votes");
        QTest::addColumn<qint64>("otherLocked");
        QTest::addColumn<QStringList>("texts");   // votes, consensus, members
        QTest::newRow("whole DRAV") << 1500 * kCoin << 4000 * kCoin << QStringList{u"1500"_s, u"5500"_s, u"2"_s};
        QTest::newRow("a fraction") << 1500 * kCoin + kCoin / 2 << 4000 * kCoin
                                    << QStringList{u"1500.5"_s, u"5500.5"_s, u"2"_s};
    }

    void totalsMatchTheChain()
    {
        QFETCH(qint64, votes);
        QFETCH(qint64, otherLocked);
        QFETCH(QStringList, texts);
        Json members = m_app.membership(5);
        members.push_back({{"walletAddress", "NBobBobBobBobBobBobBobBobBobBob123"}, {"consensusAmount", otherLocked}});
        QVERIFY(m_app.arrange(votes, members));
        auto *total = m_app.f.openRoute<ChainHomologyTotalController>(u"/chainHomologyTotal"_s);
        QVERIFY(total);
        QTRY_VERIFY_WITH_TIMEOUT(total->isLoaded(), 10000);
        QCOMPARE((QStringList{total->voteTotalText(), total->consensusTotalText(), total->memberCountText()}), texts);
    }

    // No figure, or a family of nobody, never shows "null", "nan" or
    // "inf": an empty answer reads "--", zero members read 0.
    void totalsWithoutFigures_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("texts");   // votes, consensus, members
        QTest::newRow("no family") << QString() << QStringList{u"0"_s, u"0"_s, u"0"_s};
        QTest::newRow("no vote total") << u"family.getSumVoteAmount"_s << QStringList{u"--"_s, u"0"_s, u"0"_s};
        QTest::newRow("no locked total") << u"family.getSumConsensusAmount"_s << QStringList{u"0"_s, u"--"_s, u"0"_s};
        QTest::newRow("no count") << u"family.getCount"_s << QStringList{u"0"_s, u"0"_s, u"--"_s};
    }

    void totalsWithoutFigures()
    {
        QFETCH(QString, endpoint);
        QFETCH(QStringList, texts);
        QVERIFY(m_app.arrange(0));
        if (!endpoint.isEmpty())
            m_app.f.chain.fault(endpoint, u"nullData"_s, {{"times", 1}});
        auto *total = m_app.f.openRoute<ChainHomologyTotalController>(u"/chainHomologyTotal"_s);
        QVERIFY(total);
        QTRY_VERIFY_WITH_TIMEOUT(total->isLoaded(), 10000);
        QCOMPARE((QStringList{total->voteTotalText(), total->consensusTotalText(), total->memberCountText()}), texts);
    }

    // One failed lookup leaves all three placeholders, the others answered or not.
    void totalsOneFailure_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("votes") << u"family.getSumVoteAmount"_s;
        QTest::newRow("locked") << u"family.getSumConsensusAmount"_s;
        QTest::newRow("members") << u"family.getCount"_s;
    }

    void totalsOneFailure()
    {
        QFETCH(QString, endpoint);
        m_app.f.chain.fault(endpoint, u"http500"_s, {{"times", 1}});
        m_app.f.chain.clearRequests();
        auto *total = m_app.f.openRoute<ChainHomologyTotalController>(u"/chainHomologyTotal"_s);
        QVERIFY(total);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.chain.requests().size() >= 3 && !total->isLoaded(), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // all three answers are in
        QVERIFY(!total->isLoaded());
        QCOMPARE((QStringList{total->voteTotalText(), total->consensusTotalText(), total->memberCountText()}),
                 (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    }
};

QTEST_MAIN(tst_ChainHomology)
#include "tst_chain_homology.moc"
