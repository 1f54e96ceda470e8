// The vote form ("/nodeVoting") on its route against the local chain's
// governance state: what it loads for each coin, the vote cache under the
// fake clock (kept ten minutes, also offline, then asked again), DRAV's 21
// candidates, the expected capacity where a divisor is 0, answers for a
// coin no longer chosen, the checks before the password, votes the chain
// takes, and what a new vote does beside a kept one whose answer was lost
// (its height on the same coin's counter, its own counter in another coin).

#include "node_vote_fixture.h"

#include "app/global_data_sp.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "core/amount.h"
#include "core/sign/chain_sign.h"
#include "core/wallet_pwd_util.h"
#include "net/http_util.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "state/session.h"
#include "support/answer_watch.h"
#include "support/look_ups.h"
#include "transfer/chain_readings.h"
#include "transfer/lost_answer_lookup.h"
#include "transfer/repeat_guard.h"

#include <QElapsedTimer>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = NodeVoteFixture::kCoin;
constexpr qint64 kGas = 1000000;   // the chain's fee on the vote instance
constexpr qint64 kMinute = 60 * 1000;

// The cache kinds of TOVC: candidates, marker, maximum.
constexpr qint64 kTovcCandidates = 2;
constexpr qint64 kTovcMarker = 6;
constexpr qint64 kTovcMaximum = 5;

const QString kCandidateList = u"vote.getCandidateList"_s;
const QString kVoteMaximum = u"miner.getVoteMaximum"_s;

}

class tst_NodeVote : public QObject
{
    Q_OBJECT

    NodeVoteFixture m_app;

    WalletEcologyNodeVoteController *form() { return m_app.openForm(); }

    // The candidates the chain lists for a coin's instance, in its order.
    QList<NodeVote::Candidate> chainCandidates(qint64 instance)
    {
        auto future = Apis::getCandidateNodeAddressList(instance);
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000) || !future.result().ok())
            return {};
        return future.result().value().data;
    }

    // Chooses the coin and waits for its loads.
    static bool choose(WalletEcologyNodeVoteController *form, const QString &coin)
    {
        form->updateInstance(int(NodeVote::coins().indexOf(coin)));
        return NodeVoteFixture::waitLoaded(form);
    }

    // A vote of the typed amount for the first candidate with the coin,
    // through the gate; false when no result page opened.
    bool vote(WalletEcologyNodeVoteController *form, const QString &coin, const QString &amount)
    {
        if (!choose(form, coin))
            return false;
        form->updateNodeAddress(0);
        form->setAmount(amount);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        return QTest::qWaitFor([&] { return m_app.f.navigator().current() == u"/successSend"_s; }, 20000);
    }

    QStringList toasts() const { return m_app.f.notifier.toasts; }

    // The votes the chain holds from the wallet.
    QList<Json> chainVotes() const
    {
        QList<Json> votes;
        for (const Json &vote : m_app.f.chain.adminGet(u"/admin/governance"_s).value("votes", Json::array()))
            if (vote.value("voteAddress", std::string()) == m_app.wallet.walletAddress.toStdString())
                votes << vote;
        return votes;
    }

    // The local records of the wallet's TOVC votes, with their kept mails.
    QList<WalletTransRecordEntity> keptVotes() const
    {
        const auto tovc = NodeVoteFixture::instanceOf(u"TOVC"_s);
        if (!tovc)
            return {};
        const auto kept = DBUtil::instance().findTransRecordByWalletAndToken(m_app.wallet.walletAddress, tovc->tokenId);
        QList<WalletTransRecordEntity> votes = kept ? kept.value() : QList<WalletTransRecordEntity>();
        votes.removeIf([](const WalletTransRecordEntity &record) { return record.tansType != 8; });
        return votes;
    }

    // A TOVC vote through the form whose broadcast is lost on its way (the
    // chain never takes it; the result page finds nothing), then back on
    // the form with the faults, the requests and the toasts cleared. Its
    // kept record; nothing when the road went otherwise.
    std::optional<WalletTransRecordEntity> loseAVote(WalletEcologyNodeVoteController *voting, int candidate,
                                                     const QString &amount)
    {
        const QStringList before = recordHashes(keptVotes());
        voting->updateNodeAddress(candidate);
        voting->setAmount(amount);
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        const bool shown =
                QTest::qWaitFor([&] { return m_app.f.navigator().current() == u"/successSend"_s; }, 20000);
        HttpUtil::setTimeout(30s);
        auto *result = shown ? m_app.f.top<SuccessSendController>() : nullptr;
        if (!result)
            return std::nullopt;
        // The result page's look-ups, then its reads of the counter below the vote.
        if (!lookUpsRunOut(m_app.f.clock, [result] { return result->status() != SuccessSendController::Checking; }, result))
            return std::nullopt;
        if (!QTest::qWaitFor([&] { return result->status() == SuccessSendController::NotTaken; }, 5000))
            return std::nullopt;
        std::optional<WalletTransRecordEntity> lost;
        for (const WalletTransRecordEntity &record : keptVotes())
            if (!before.contains(record.hash))
                lost = record;
        result->continueAction();
        if (!QTest::qWaitFor([&] { return m_app.f.navigator().current() == u"/nodeVoting"_s; }, 10000)
            || !AnswerWatch::waitForQuiet())
            return std::nullopt;
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        return lost;
    }

    // A TOVC vote signed by the wallet at a height of the test's choosing
    // and kept as the road keeps one (as `like`), never broadcast.
    bool keepVoteAt(const QString &candidate, const QString &amount, qint64 height,
                    const WalletTransRecordEntity &like)
    {
        const auto tovc = NodeVoteFixture::instanceOf(u"TOVC"_s);
        const auto votes = Decimal::parse(amount);
        if (!tovc || !votes)
            return false;
        NodeVote::Ballot ballot;
        ballot.voter = m_app.wallet.walletAddress;
        ballot.coin = u"TOVC"_s;
        ballot.voteInstance = tovc->instanceId;
        ballot.token = tovc->tokenId;
        ballot.candidate = candidate;
        ballot.votes = *votes;
        ballot.gas = kGas;
        const TransactionIntent intent = NodeVote::vote(ballot).intent(ballot.voter, m_app.wallet.secrets());
        auto key = WalletPwdUtil::getDecryptPriKey(m_app.wallet.secrets(), CoreFixture::kPassword);
        if (!QTest::qWaitFor([&] { return key.isFinished(); }, 10000))
            return false;
        const QDateTime at = m_app.f.clock.now().toLocalTime();
        const QString mail = ChainSign::signTxSendToken(intent.sender, BigInteger(kGas), key.result(), intent.instance,
                                                        at, GasFeeUtil::convertToTovcByDecimal(*votes).integerPart(),
                                                        intent.receiver, intent.token, height, intent.sign);
        WalletTransRecordEntity record = like;
        record.id = kAutoIncrementId;
        record.hash = Apis::txHashOfMail(mail);
        record.mail = mail;
        record.height = height;
        record.txTime = TimeUtil::covertTimeStampToStr(at.toMSecsSinceEpoch());
        record.sentAtMs = at.toMSecsSinceEpoch();
        return DBUtil::instance().putOneTransRecordEntity(record).ok();
    }

    static QStringList recordHashes(const QList<WalletTransRecordEntity> &records)
    {
        QStringList hashes;
        for (const WalletTransRecordEntity &record : records)
            hashes << record.hash;
        return hashes;
    }

    // Submits the form as it stands and waits until the road has ended and
    // shown its outcome: a result page, or a toast (a refusal the service
    // client told elsewhere shows neither: the checks that follow say so).
    bool submitAndSettle(WalletEcologyNodeVoteController *voting)
    {
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        const bool shown = QTest::qWaitFor(
                [&] {
                    return !m_app.f.busy.isBusy()
                           && (m_app.f.navigator().current() == u"/successSend"_s || !toasts().isEmpty());
                },
                20000);
        return AnswerWatch::waitForQuiet() && (shown || !m_app.f.busy.isBusy());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY2(m_app.loadGovernance(&error), qPrintable(error));
    }

    void init()
    {
        Translator::instance().install(1);
        m_app.f.chain.clearFaults();
        m_app.f.chain.admin(u"/admin/answers/reset"_s);
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.passwordPrompts = 0;
        QVERIFY(DBUtil::instance().deleteNodeVoteInfoAll());
        Session::instance()->setExpectedCapacityCache({});
        m_app.newWallet();
        m_app.f.chain.clearRequests();
    }

    void cleanupTestCase() { Translator::instance().install(1); }

    // Opening shows TOVC: the chain's candidates in its order, the
    // maximum in whole coins, the time to the vote check, the balance of
    // TOVC on the vote instance; and start-up keeps the cache from now on.
    void opensWithTheChainsFigures()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 12));
        // 12.998: shown to four decimals as the other forms show a balance, not cut to two.
        const auto tovc = NodeVoteFixture::instanceOf(u"TOVC"_s);
        QVERIFY(tovc && m_app.f.fund(m_app.wallet.walletAddress, kCoin * 998 / 1000, NodeVote::kInstance, tovc->tokenId));
        auto *voting = form();
        QVERIFY(voting);
        QCOMPARE(voting->selectedCoin(), u"TOVC"_s);
        QCOMPARE(voting->balanceText(), u"12.9980 TOVC"_s);
        QCOMPARE(voting->maxVotes(), qint64(5000));
        QVERIFY(!voting->checkTimeText().isEmpty());
        QVERIFY(voting->capacityText().isEmpty());   // DRAV only
        const auto candidates = chainCandidates(1);
        QVERIFY(!candidates.isEmpty());
        QCOMPARE(voting->candidateAddresses().size(), candidates.size());
        QCOMPARE(voting->candidateLabels().first(), NodeVote::label(candidates.first()));
        QVERIFY(voting->selectedCandidate().isEmpty());
        QVERIFY(!voting->isSubmitBtnValid());
        QVERIFY(GlobalDataSp::getIsAppInitDelNode());
        // Both asked for (a kept-alive connection the chain closed may
        // carry a request twice), and the cache holds what came.
        QVERIFY(m_app.requestsOf(kCandidateList) > 0);
        QVERIFY(m_app.requestsOf(kVoteMaximum) > 0);
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcCandidates).size(), candidates.size());
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcMarker).size(), 1);
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcMaximum).size(), 1);
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcMaximum).first().maxVoteAmount, u"5000"_s);
    }

    // A second visit within ten minutes asks for nothing; after more than
    // ten it asks for both again, replaces the list and its marker and
    // rewrites the maximum row in place.
    void cacheAge_data()
    {
        QTest::addColumn<qint64>("later");
        QTest::addColumn<int>("requests");
        QTest::newRow("a minute") << kMinute << 0;
        QTest::newRow("ten minutes to the millisecond") << 10 * kMinute << 0;
        QTest::newRow("ten minutes and one second") << 10 * kMinute + 1000 << 1;
        QTest::newRow("a day") << 24 * 60 * kMinute << 1;
    }

    void cacheAge()
    {
        QFETCH(qint64, later);
        QFETCH(int, requests);
        QVERIFY(form());
        const NodeVoteEntity maximum = NodeVoteFixture::cacheRows(kTovcMaximum).first();
        const NodeVoteEntity marker = NodeVoteFixture::cacheRows(kTovcMarker).first();
        m_app.f.chain.clearRequests();

        m_app.f.clock.advance(later);
        auto *again = form();
        QVERIFY(again);
        QCOMPARE(m_app.requestsOf(kCandidateList) > 0, requests > 0);
        QCOMPARE(m_app.requestsOf(kVoteMaximum) > 0, requests > 0);
        const QString now = QString::number(m_app.f.clock.now().toMSecsSinceEpoch());
        const QList<NodeVoteEntity> markers = NodeVoteFixture::cacheRows(kTovcMarker);
        const QList<NodeVoteEntity> maxima = NodeVoteFixture::cacheRows(kTovcMaximum);
        QCOMPARE(markers.size(), 1);
        QCOMPARE(maxima.size(), 1);
        QCOMPARE(maxima.first().id, maximum.id);
        QCOMPARE(markers.first().time, requests ? now : marker.time);
        QCOMPARE(maxima.first().time, requests ? now : maximum.time);
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcCandidates).size(), again->candidateAddresses().size());
    }

    // Offline within ten minutes the form is whole from the cache; past
    // them the list and the maximum wait for the service (placeholders),
    // the cached maximum still in hand.
    void offlineFromTheCache()
    {
        auto *online = form();
        QVERIFY(online);
        const QStringList labels = online->candidateLabels();
        m_app.f.chain.fault(kCandidateList, u"http500"_s);
        m_app.f.chain.fault(kVoteMaximum, u"http500"_s);

        m_app.f.clock.advance(9 * kMinute);
        auto *offline = form();
        QVERIFY(offline);
        QCOMPARE(offline->candidateLabels(), labels);
        QCOMPARE(offline->maxVotes(), qint64(5000));
        QVERIFY(offline->isCandidatesLoaded() && offline->isMaxVotesLoaded());

        m_app.f.clock.advance(2 * kMinute);
        auto *stale = m_app.f.openRoute<WalletEcologyNodeVoteController>(u"/nodeVoting"_s);
        QVERIFY(stale);
        QTRY_VERIFY_WITH_TIMEOUT(stale->isBalanceLoaded(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.requestsOf(kCandidateList) > 0, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // its failure is in
        QVERIFY(!stale->isCandidatesLoaded());
        QVERIFY(!stale->isMaxVotesLoaded());
        QCOMPARE(stale->maxVotes(), qint64(5000));
        // Nothing was dropped for an answer that never came.
        QCOMPARE(NodeVoteFixture::cacheRows(kTovcCandidates).size(), labels.size());
    }

    // DRAV's thirty candidates show as 21 rows, the chain's 2nd to 22nd;
    // TOVC's list is never cut.
    void dravShowsTwentyOneOfThirty()
    {
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(choose(voting, u"DRAV"_s));
        const auto dravInstance = NodeVoteFixture::instanceOf(u"DRAV"_s);
        QVERIFY(dravInstance);
        const auto all = chainCandidates(dravInstance->instanceId);
        QCOMPARE(all.size(), 30);
        QCOMPARE(voting->candidateLabels().size(), 21);
        QCOMPARE(voting->candidateAddresses().first(), all.at(1).candidateAddress.value());
        QCOMPARE(voting->candidateAddresses().last(), all.at(21).candidateAddress.value());
        QCOMPARE(voting->candidateLabels().first(), NodeVote::label(all.at(1)));
        QVERIFY(choose(voting, u"TOVC"_s));
        QCOMPARE(voting->candidateLabels().size(), 30);
    }

    // DRAV's expected capacity from the device count and the vote totals;
    // where a divisor is 0 or absent it reads "--", and "--" is not kept
    // for the next visit.
    void capacityWithoutDivisor_data()
    {
        QTest::addColumn<Json>("devices");
        QTest::addColumn<Json>("totals");
        QTest::addColumn<QString>("capacity");
        const Json totals{{"voteAmountTotal", 4500.0}, {"dravVoteAmountTotal", 1500.0}};
        // 2000 / 1500 x 13000 + 6000 / 1280
        QTest::newRow("figure") << Json(1280) << totals << "17338.0208 DRAV";
        QTest::newRow("device count 0") << Json(0) << totals << "--";
        QTest::newRow("DRAV total 0") << Json(1280) << Json{{"dravVoteAmountTotal", 0}} << "--";
        QTest::newRow("DRAV total absent") << Json(1280) << Json{{"voteAmountTotal", 4500.0}} << "--";
        QTest::newRow("both 0") << Json(0) << Json{{"dravVoteAmountTotal", 0.0}} << "--";
        QTest::newRow("no totals") << Json(1280) << Json() << "";
        QTest::newRow("totals of the wrong kinds") << Json(1280) << Json{{"dravVoteAmountTotal", "many"}} << "";
    }

    void capacityWithoutDivisor()
    {
        QFETCH(Json, devices);
        QFETCH(Json, totals);
        QFETCH(QString, capacity);
        m_app.answer(u"/open/api/getDeviceTotal"_s, devices);
        m_app.answer(u"vote.getVoteStat"_s, totals);
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(choose(voting, u"DRAV"_s));
        QTRY_COMPARE_WITH_TIMEOUT(voting->capacityText(), capacity, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());   // every figure is in
        QCOMPARE(voting->capacityText(), capacity);
        const QString kept = capacity == u"--"_s ? QString() : capacity.section(u' ', 0, 0);
        QCOMPARE(Session::instance()->expectedCapacityCache(), kept);
        // TOVC and SOVA show none.
        QVERIFY(choose(voting, u"SOVA"_s));
        QVERIFY(voting->capacityText().isEmpty());
    }

    // The first of TOVC's answers is held back; DRAV is chosen at once.
    // When the late answer comes it is dropped: the form shows DRAV's
    // figures, and nothing of TOVC reached the cache from it.
    void staleAnswers_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("candidate list") << kCandidateList;
        QTest::newRow("maximum") << kVoteMaximum;
        QTest::newRow("balance") << u"/api/v1/getUsedTokenBalanceDetail"_s;
    }

    void staleAnswers()
    {
        QFETCH(QString, held);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 300));
        QVERIFY(m_app.fundVotes(u"DRAV"_s, 40));
        m_app.f.chain.fault(held, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        auto *voting = m_app.f.openRoute<WalletEcologyNodeVoteController>(u"/nodeVoting"_s);
        QVERIFY(voting);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.requestsOf(held) > 0, 10000);   // the held request has left
        voting->updateInstance(1);
        QVERIFY(NodeVoteFixture::waitLoaded(voting));
        QVERIFY(AnswerWatch::waitForQuiet());   // the held answer has come
        const auto dravInstance = NodeVoteFixture::instanceOf(u"DRAV"_s);
        QVERIFY(dravInstance);
        const auto drav = NodeVote::offered(u"DRAV"_s, chainCandidates(dravInstance->instanceId));
        QCOMPARE(voting->selectedCoin(), u"DRAV"_s);
        QCOMPARE(voting->balanceText(), u"40.0000 DRAV"_s);
        QCOMPARE(voting->maxVotes(), qint64(2000));
        QCOMPARE(voting->candidateAddresses().size(), drav.size());
        QCOMPARE(voting->candidateAddresses().first(), drav.first().candidateAddress.value());
        if (held == kCandidateList)
            QVERIFY(NodeVoteFixture::cacheRows(kTovcCandidates).isEmpty());
        if (held == kVoteMaximum)
            QVERIFY(NodeVoteFixture::cacheRows(kTovcMaximum).isEmpty());
    }

    // Choosing the coin already chosen keeps the candidate and reloads;
    // another coin puts the placeholder back and disables submit.
    void coinChange()
    {
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(2);
        voting->setAmount(u"5"_s);
        const QString chosen = voting->selectedCandidate();
        QVERIFY(!chosen.isEmpty());
        QVERIFY(voting->isSubmitBtnValid());
        QVERIFY(choose(voting, u"TOVC"_s));
        QCOMPARE(voting->selectedCandidate(), chosen);
        QVERIFY(voting->isSubmitBtnValid());
        QVERIFY(choose(voting, u"SOVA"_s));
        QVERIFY(voting->selectedCandidate().isEmpty());
        QVERIFY(!voting->isSubmitBtnValid());
        QCOMPARE(voting->amountText(), u"5"_s);
        QCOMPARE(voting->coinIcon(), u"images/sova_icon.png"_s);
        QCOMPARE(voting->maxVotes(), qint64(1000));
    }

    // The checks before the server is asked, in order, on the balance the
    // form shows (10 TOVC) and the chain's maximum (5000): no request, no
    // password.
    void localChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << "" << NodeVoteFixture::text("votes_must_integer");
        QTest::newRow("decimal") << "1.5" << NodeVoteFixture::text("votes_must_integer");
        QTest::newRow("below the base unit") << "0.0000000001" << NodeVoteFixture::text("votes_must_integer");
        QTest::newRow("zero") << "0" << NodeVoteFixture::text("votes_cannot_be");
        QTest::newRow("above balance") << "11" << NodeVoteFixture::text("tovc_not_enough");
        QTest::newRow("above balance and maximum") << "6000" << NodeVoteFixture::text("tovc_not_enough");
    }

    void localChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 10));
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(0);
        voting->setAmount(typed);
        m_app.f.chain.clearRequests();
        voting->submitAction();
        QCOMPARE(toasts(), QStringList{toast});
        QCOMPARE(m_app.requestsOf(u"vote.getSubmitVoteStatus"_s), 0);
        QCOMPARE(m_app.f.passwordPrompts, 0);
        QVERIFY(m_app.f.broadcastBodies().isEmpty());
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown: the form says so, and a vote is refused
    // for that reason before the server is asked, never as more than 0.
    void unreadableBalanceShowsUnknown()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 10));
        const auto tovc = NodeVoteFixture::instanceOf(u"TOVC"_s);
        QVERIFY(tovc && m_app.f.fund(m_app.wallet.walletAddress, kCoin / 2, NodeVote::kInstance, tovc->tokenId));
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"decimalComma"_s);
        auto *voting = form();
        QVERIFY(voting);
        QCOMPARE(voting->balanceText(), u"-- TOVC"_s);
        voting->updateNodeAddress(0);
        voting->setAmount(u"1"_s);
        m_app.f.chain.clearRequests();
        voting->submitAction();
        QCOMPARE(toasts(), QStringList{NodeVoteFixture::text("balance_unreadable")});
        QCOMPARE(m_app.requestsOf(u"vote.getSubmitVoteStatus"_s), 0);
        QCOMPARE(m_app.f.passwordPrompts, 0);
    }

    void aboveTheMaximum()
    {
        QVERIFY(m_app.fundVotes(u"SOVA"_s, 5000));
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(choose(voting, u"SOVA"_s));
        voting->updateNodeAddress(0);
        voting->setAmount(u"1001"_s);
        voting->submitAction();
        QCOMPARE(toasts(), QStringList{NodeVoteFixture::text("votes_num_max", {u"1000"_s})});
    }

    // What the server says of the wallet, checked after the local checks:
    // a vote in force first, then full node, activated, online.
    void voteStatus_data()
    {
        QTest::addColumn<bool>("fullNode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("voted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("not a full node") << false << false << false << false << "not_fullnode";
        QTest::newRow("not activated") << true << false << true << false << "not_enable_node";
        QTest::newRow("offline") << true << true << false << false << "not_online_node";
        QTest::newRow("voted already") << false << false << false << true << "voted";
    }

    void voteStatus()
    {
        QFETCH(bool, fullNode);
        QFETCH(bool, enabled);
        QFETCH(bool, online);
        QFETCH(bool, voted);
        QFETCH(QString, toast);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 10));
        QVERIFY(m_app.setStatus(fullNode, enabled, online));
        if (voted)
            m_app.answer(u"vote.getSubmitVoteStatus"_s, Json{{"isVoted", true}});
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(0);
        voting->setAmount(u"2"_s);
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(toasts(), QStringList{NodeVoteFixture::text(qPrintable(toast))}, 10000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.f.passwordPrompts, 0);
    }

    // The form left while the server's status is out: its answer, a
    // refusal an open form would show, shows nothing and asks nothing.
    void closedWhileTheStatusIsOut()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 10));
        QVERIFY(m_app.setStatus(false, false, false));
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(0);
        voting->setAmount(u"2"_s);
        m_app.f.chain.fault(u"vote.getSubmitVoteStatus"_s, u"delay"_s, {{"delayMs", 1500}, {"times", 1}});
        voting->submitAction();
        QVERIFY(m_app.f.busy.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(m_app.requestsOf(u"vote.getSubmitVoteStatus"_s) > 0, 10000);
        QVERIFY(m_app.f.navigator().replaceAll(u"/voteHistory"_s));
        QVERIFY(AnswerWatch::waitForQuiet());   // the status has come to the closed form
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(toasts(), QStringList());
        QCOMPARE(m_app.f.passwordPrompts, 0);
    }

    // A vote with each coin reaches the chain as a SUPERNODE_VOTE on
    // instance 5 spending that coin, leaves one record of kind 8, and once
    // settled the coin's balance has dropped by the votes (and TOVC by the
    // fee); leaving the result page returns to the form.
    void voteAccepted_data()
    {
        QTest::addColumn<QString>("coin");
        QTest::addColumn<qint64>("funded");
        QTest::newRow("TOVC") << "TOVC" << qint64(100);
        QTest::newRow("DRAV") << "DRAV" << qint64(100);
        QTest::newRow("SOVA") << "SOVA" << qint64(100);
    }

    void voteAccepted()
    {
        QFETCH(QString, coin);
        QFETCH(qint64, funded);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 1));
        if (coin != u"TOVC"_s)
            QVERIFY(m_app.fundVotes(coin, funded));
        else
            QVERIFY(m_app.fundVotes(coin, funded - 1));
        QVERIFY(m_app.allowVoting());
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(vote(voting, coin, u"7"_s));
        const auto instance = NodeVoteFixture::instanceOf(coin);
        QVERIFY(instance);

        const Json requests = m_app.f.chain.requests();
        QList<Json> bodies;
        for (const Json &request : requests)
            if (request.value("path", std::string()) == "/broadcast/mail/tx/v2") {
                const Json mail = JsonRecord::parse(request["form"].value("mail", std::string()));
                bodies << JsonRecord::parse(mail.value("body", std::string()));
            }
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("instance", 0), 5);
        QCOMPARE(bodies.first().value("token", qint64(0)), instance->tokenId);
        QCOMPARE(QString::fromStdString(bodies.first().value("value", Json()).dump()), QString::number(7 * kCoin));
        const Json context = JsonRecord::parse(bodies.first().value("context", std::string()));
        QCOMPARE(QString::fromStdString(context.value("eventType", std::string())), u"SUPERNODE_VOTE"_s);
        QCOMPARE(QString::fromStdString(context.value("instanceType", std::string())), u"DApp"_s);
        QCOMPARE(QString::fromStdString(context["data"].dump()),
                 uR"({"voteAddress":"%1","voteInstance":%2,"beneficiaryAddress":"%1","nominateAddress":"%3","amount":%4})"_s
                         .arg(m_app.wallet.walletAddress)
                         .arg(instance->instanceId)
                         .arg(voting->selectedCandidate())
                         .arg(7 * kCoin));

        const auto records = DBUtil::instance().findTransRecordByWalletAndToken(m_app.wallet.walletAddress,
                                                                                instance->tokenId);
        QVERIFY(records);
        QCOMPARE(records.value().size(), 1);
        QCOMPARE(records.value().first().tansType, qint64(8));
        QCOMPARE(records.value().first().instanceName, u"VOTE"_s);
        QCOMPARE(records.value().first().instanceId, qint64(5));
        QCOMPARE(records.value().first().tokenName, coin);
        QCOMPARE(records.value().first().hash, QString::fromStdString(bodies.first().value("hash", std::string())));

        m_app.advance(1);
        const qint64 tovcLeft = coin == u"TOVC"_s ? funded * kCoin - 7 * kCoin - kGas : kCoin - kGas;
        QCOMPARE(m_app.balance(NodeVote::kInstance, u"TOVC"_s), tovcLeft);
        if (coin != u"TOVC"_s)
            QCOMPARE(m_app.balance(NodeVote::kInstance, coin), funded * kCoin - 7 * kCoin);

        // Leaving the result page by its other button returns to the form,
        // which reads its balance again.
        auto *result = qobject_cast<SuccessSendController *>(
                m_app.f.navigator().topPage()->property("controller").value<QObject *>());
        QVERIFY(result);
        result->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/nodeVoting"_s, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(voting->isBalanceLoaded(), 10000);
        QCOMPARE(voting->coinBalance(), std::optional(Decimal(BigInteger(coin == u"TOVC"_s ? tovcLeft : funded * kCoin - 7 * kCoin), 9)));
    }

    // A vote of 7 TOVC for the first candidate whose broadcast was lost on
    // its way (the chain never took it; the result page found nothing),
    // then the form submitted again. The same candidate and amount send the
    // kept mail again, with no password, and the toast names what went
    // out. Another choice is signed at the kept mail's height, so that the
    // chain can take one of the two at most: it takes the new one. Where the
    // node reads the counter further below the kept height (a balancer's
    // node that has not counted earlier votes of another device, or a chain
    // started afresh), the user is asked whether to vote where the chain
    // reads; a no signs nothing, and once the reads are true again the new
    // choice takes the kept height, never that reading + 1.
    void choiceAfterALostVote_data()
    {
        QTest::addColumn<int>("candidate");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("sameRequest");
        QTest::addColumn<int>("readBehind");
        QTest::newRow("another candidate and amount") << 1 << u"5"_s << false << 0;
        QTest::newRow("another amount") << 0 << u"5"_s << false << 0;
        QTest::newRow("another candidate") << 1 << u"7"_s << false << 0;
        QTest::newRow("the same candidate and amount") << 0 << u"7"_s << true << 0;
        QTest::newRow("another candidate, the counter read two below the kept vote: asked, cancelled, then at its height")
            << 1 << u"5"_s << false << 1;
    }

    void choiceAfterALostVote()
    {
        QFETCH(int, candidate);
        QFETCH(QString, amount);
        QFETCH(bool, sameRequest);
        QFETCH(int, readBehind);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        const auto lagOff = qScopeGuard([this] { m_app.f.chain.clearFaults(); });
        if (readBehind)
            QVERIFY(m_app.moveCounter(u"TOVC"_s, 2));   // heights to lag behind
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(0);
        const QString first = voting->selectedCandidate();
        const auto lostVote = loseAVote(voting, 0, u"7"_s);
        QVERIFY(lostVote);
        QCOMPARE(keptVotes().size(), 1);
        const WalletTransRecordEntity lost = *lostVote;
        voting->updateNodeAddress(candidate);
        const QString chosen = voting->selectedCandidate();
        voting->setAmount(amount);
        if (readBehind) {
            // The count reads two below the kept vote: the user is asked,
            // naming it, and says no.
            QVERIFY(m_app.lagCounter(u"TOVC"_s, readBehind));
            m_app.f.failureDialogs.clear();
            m_app.f.retryAnswers = {false};
            QVERIFY(submitAndSettle(voting));
            QCOMPARE(m_app.f.failureDialogs.size(), 1);
            QCOMPARE(m_app.f.failureDialogs.first().message, u"repeat_question_reads_below"_s);
            QCOMPARE(m_app.f.failureDialogs.first().messageArgs.value(0).toString(), lost.hash);
            QCOMPARE(m_app.f.passwordPrompts, 1);
            QVERIFY(m_app.f.broadcastBodies().isEmpty());
            QCOMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
            // The reads true again: the new choice takes the kept height.
            QVERIFY(m_app.lagCounter(u"TOVC"_s, 0));
            m_app.f.notifier.toasts.clear();
            m_app.f.chain.clearRequests();
        }
        QVERIFY(submitAndSettle(voting));
        QCOMPARE(m_app.f.passwordPrompts, sameRequest ? 1 : 2);
        const QStringList told{NodeVoteFixture::text("vote_sent_again", {u"7"_s, u"TOVC"_s, first})};
        QCOMPARE(toasts(), sameRequest ? told : QStringList());
        QCOMPARE(m_app.f.navigator().current(), sameRequest ? u"/nodeVoting"_s : u"/successSend"_s);
        // One mail left, at the kept height: the kept one itself, or the new choice.
        const QList<Json> bodies = m_app.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("txHeight", qint64(0)), lost.height);
        const QString sent = QString::fromStdString(bodies.first().value("hash", std::string()));
        QCOMPARE(sent == lost.hash, sameRequest);

        m_app.advance(1);
        const QList<Json> votes = chainVotes();
        QCOMPARE(votes.size(), 1);
        QCOMPARE(QString::fromStdString(votes.first().value("nominateAddress", std::string())), chosen);
        QCOMPARE(votes.first().value("amount", qint64(0)), amount.toLongLong() * kCoin);
        QCOMPARE(QString::fromStdString(votes.first().value("hash", std::string())), sent);
        QCOMPARE(m_app.balance(NodeVote::kInstance, u"TOVC"_s), (100 - amount.toLongLong()) * kCoin - kGas);
        // The replaced mail stands until a look finds the chain holding the
        // other at its height (see keptVoteLandingLateTakesItsHeight).
        const QList<WalletTransRecordEntity> kept = keptVotes();
        QCOMPARE(kept.size(), sameRequest ? 1 : 2);
        for (const WalletTransRecordEntity &record : kept)
            QCOMPARE(record.fate, qint64(WalletTransRecordEntity::Open));
    }

    // A TOVC vote whose answer was lost, then a DRAV vote. A vote counts
    // its height on its coin's counter (instance 5, the coin's token), here
    // three votes on (another device's): the DRAV vote takes that
    // counter's next height, never the kept TOVC vote's, and the kept vote
    // is left as it stands. Where the TOVC vote was taken after all (its
    // counter read behind it, as by a node behind a balancer that has not
    // counted it), the chain refuses a second vote while it waits for its
    // block, and the user is told which vote waits.
    void anotherCoinAfterALostVote_data()
    {
        QTest::addColumn<bool>("earlierTaken");
        QTest::newRow("the TOVC vote never taken") << false;
        QTest::newRow("the TOVC vote taken, its counter read behind") << true;
    }

    void anotherCoinAfterALostVote()
    {
        QFETCH(bool, earlierTaken);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.fundVotes(u"DRAV"_s, 100));
        QVERIFY(m_app.allowVoting());
        const auto drav = NodeVoteFixture::instanceOf(u"DRAV"_s);
        QVERIFY(drav);
        QVERIFY(m_app.moveCounter(u"DRAV"_s, 3));
        const auto lagOff = qScopeGuard([this] { m_app.f.chain.clearFaults(); });
        auto *voting = form();
        QVERIFY(voting);
        std::optional<WalletTransRecordEntity> lost;
        if (earlierTaken) {
            // Every read of the TOVC counter from before the vote on, so
            // that no look ever sees the vote taken.
            QVERIFY(m_app.lagCounter(u"TOVC"_s, 1));
            m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"http500"_s, {{"times", 1}, {"taken", true}});
            QVERIFY(vote(voting, u"TOVC"_s, u"7"_s));
            auto *result = m_app.f.top<SuccessSendController>();
            QVERIFY(result);
            result->continueAction();
            QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/nodeVoting"_s, 10000);
            QVERIFY(AnswerWatch::waitForQuiet());
            QCOMPARE(keptVotes().size(), 1);
            lost = keptVotes().first();
            m_app.f.chain.clearRequests();
            m_app.f.notifier.toasts.clear();
        } else {
            lost = loseAVote(voting, 0, u"7"_s);
        }
        QVERIFY(lost);

        QVERIFY(choose(voting, u"DRAV"_s));
        voting->updateNodeAddress(0);
        const QString chosen = voting->selectedCandidate();
        voting->setAmount(u"5"_s);
        QVERIFY(submitAndSettle(voting));
        QCOMPARE(m_app.f.passwordPrompts, 2);
        const QList<Json> bodies = m_app.f.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("token", qint64(0)), drav->tokenId);
        QCOMPARE(bodies.first().value("txHeight", qint64(0)), qint64(4));
        const QString sent = QString::fromStdString(bodies.first().value("hash", std::string()));
        const QList<WalletTransRecordEntity> dravVotes =
                DBUtil::instance().findTransRecordByWalletAndToken(m_app.wallet.walletAddress, drav->tokenId).value();
        // Kept even where the node refused it: its refusal is its word, and
        // the vote goes again as signed at the next tap.
        QCOMPARE(recordHashes(dravVotes), QStringList{sent});
        if (earlierTaken) {
            QCOMPARE(toasts(), QStringList{NodeVoteFixture::text("transaction_waits_for_earlier", {lost->hash, u"TOVC"_s})});
            QCOMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        } else {
            QCOMPARE(toasts(), QStringList());
            QCOMPARE(m_app.f.navigator().current(), u"/successSend"_s);
        }

        // The block: the chain holds one vote, the DRAV one or the TOVC
        // one that waited; the kept TOVC vote is as it was.
        m_app.advance(1);
        const QList<Json> votes = chainVotes();
        QCOMPARE(votes.size(), 1);
        QCOMPARE(QString::fromStdString(votes.first().value("hash", std::string())), earlierTaken ? lost->hash : sent);
        if (!earlierTaken)
            QCOMPARE(QString::fromStdString(votes.first().value("nominateAddress", std::string())), chosen);
        const QList<WalletTransRecordEntity> kept = keptVotes();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().hash, lost->hash);
        QCOMPARE(kept.first().height, lost->height);
        QCOMPARE(kept.first().mail, lost->mail);
        QCOMPARE(kept.first().fate, qint64(WalletTransRecordEntity::Open));
    }

    // A lost vote waited in a node's pool while another choice was signed
    // at its height, and that one's answer was lost too; then the kept one
    // landed. The chain holds it at that height, so the new choice can never
    // land: the next submit neither calls that one on its way nor asks the
    // user about it. Until then the kept vote stood: it was no less likely
    // to land than the new one.
    void keptVoteLandingLateTakesItsHeight()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        const auto backToTheForm = [&] {
            auto *result = m_app.f.top<SuccessSendController>();
            if (!result)
                return false;
            result->continueAction();
            return QTest::qWaitFor([&] { return m_app.f.navigator().current() == u"/nodeVoting"_s; }, 10000)
                   && AnswerWatch::waitForQuiet();
        };
        const auto pooled = qScopeGuard([this] { m_app.f.chain.admin(u"/admin/pool"_s, {{"ms", 0}}); });
        auto *voting = form();
        QVERIFY(voting);

        // The first vote: taken into the pool, its answer an error.
        constexpr int kPoolMs = 4000;
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QVERIFY(!m_app.f.chain.admin(u"/admin/pool"_s, {{"ms", kPoolMs}, {"times", 1}}).is_null());
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"http500"_s, {{"times", 1}, {"taken", true}});
        voting->updateNodeAddress(0);
        voting->setAmount(u"7"_s);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/successSend"_s, 20000);
        QVERIFY(backToTheForm());

        // Another choice, signed at the kept height; its answer is lost.
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        voting->updateNodeAddress(1);
        voting->setAmount(u"5"_s);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/successSend"_s, 20000);
        HttpUtil::setTimeout(30s);
        QCOMPARE(m_app.f.passwordPrompts, 2);
        QVERIFY2(sinceFirst.elapsed() < kPoolMs, "the first vote left the pool too early for this test");
        const QList<WalletTransRecordEntity> kept = keptVotes();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.first().height, kept.last().height);
        for (const WalletTransRecordEntity &record : kept)
            QCOMPARE(record.fate, qint64(WalletTransRecordEntity::Open));
        QVERIFY(backToTheForm());

        // The kept vote leaves the pool and settles at that height. Its time
        // counts from when it reached the node, after the password: the
        // node's next request after it lets it out.
        QTest::qWait(int(kPoolMs - sinceFirst.elapsed()) + 100);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.counterOf(u"TOVC"_s) >= kept.first().height, 10000);
        m_app.advance(1);
        const QList<Json> votes = chainVotes();
        QCOMPARE(votes.size(), 1);
        QCOMPARE(votes.first().value("amount", qint64(0)), 7 * kCoin);
        const QString landed = QString::fromStdString(votes.first().value("hash", std::string()));

        // What the guard tells the next vote of the kind (the form itself
        // refuses one while a vote stands): nothing on its way, as the
        // landed vote settled; the new choice can never land and is set aside.
        RepeatGuard guard;
        guard.tansType = kept.first().tansType;
        guard.instanceId = kept.first().instanceId;
        QObject context;
        NodeReadings readings(&context);
        auto verdict = guard.check(&context, DBUtil::instance(), readings, m_app.f.clock, m_app.wallet.walletAddress);
        QVERIFY(QTest::qWaitFor([&] { return verdict.isFinished(); }, 20000));
        QVERIFY(verdict.result().ok());
        QCOMPARE(int(verdict.result().value().verdict), int(RepeatGuard::Verdict::Clear));
        QVERIFY(landed == kept.first().hash || landed == kept.last().hash);
        for (const WalletTransRecordEntity &record : keptVotes())
            if (record.hash == kept.first().hash || record.hash == kept.last().hash)
                QCOMPARE(record.fate == WalletTransRecordEntity::Void, record.hash != landed);
    }

    // A lost vote, and another choice signed at its height that the chain
    // took; the explorer lags behind the chain, showing neither, and
    // answers a hash it does not know with an empty answer, as the node's
    // detail does. Nobody showing a rival is no sign that it took the
    // height: the next choice is told the earlier vote is on its way,
    // nothing is signed, and both kept votes stand.
    void keptVotesNobodyShowsStayOnTheirWay()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        const auto lagOff = qScopeGuard([this] {
            m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}, {"reveal", true}});
        });
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(loseAVote(voting, 0, u"7"_s));
        m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 3600000}, {"lookups", 100000}});
        voting->updateNodeAddress(1);
        voting->setAmount(u"5"_s);
        QVERIFY(submitAndSettle(voting));
        QCOMPARE(m_app.f.navigator().current(), u"/successSend"_s);
        const QList<WalletTransRecordEntity> kept = keptVotes();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.first().height, kept.last().height);
        auto *result = m_app.f.top<SuccessSendController>();
        QVERIFY(result);
        result->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/nodeVoting"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());

        m_app.f.chain.fault(u"/api/v1/tx/detail"_s, u"notFoundAsNull"_s);
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        voting->updateNodeAddress(2);
        voting->setAmount(u"3"_s);
        QVERIFY(submitAndSettle(voting));
        QCOMPARE(toasts(), QStringList{NodeVoteFixture::text("transaction_on_its_way")});
        QCOMPARE(m_app.f.passwordPrompts, 2);
        QVERIFY(m_app.f.broadcastBodies().isEmpty());
        QCOMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        QCOMPARE(recordHashes(keptVotes()), recordHashes(kept));
        for (const WalletTransRecordEntity &record : keptVotes())
            QCOMPARE(record.fate, qint64(WalletTransRecordEntity::Open));
    }

    // A lost vote the result page found not taken yet; "send again" is
    // refused. Another device takes its height meanwhile, and an hour later
    // the same vote sends the kept mail again, the node refuses it where its
    // place is taken, and the user is asked, who pays again: the new vote
    // takes the counter's next height, never the one the kept mail held.
    void paidAgainAfterASendAgainTakesTheNextHeight()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        auto *voting = form();
        QVERIFY(voting);
        voting->updateNodeAddress(0);
        voting->setAmount(u"7"_s);
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/successSend"_s, 20000);
        HttpUtil::setTimeout(30s);
        auto *result = m_app.f.top<SuccessSendController>();
        QVERIFY(result);
        QVERIFY(lookUpsRunOut(m_app.f.clock, [&] { return result->status() != int(SuccessSendController::Checking); }, result));
        QTRY_COMPARE(result->status(), int(SuccessSendController::NotTaken));
        QCOMPARE(keptVotes().size(), 1);
        const WalletTransRecordEntity kept = keptVotes().first();

        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s, {{"message", "the node is busy"}, {"times", 1}});
        result->resendAction();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.chain.asked(u"/broadcast/mail/tx/v2"_s) > 0
                                 && result->status() != int(SuccessSendController::SendingAgain), 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        if (m_app.f.navigator().current() == u"/successSend"_s)
            result->continueAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/nodeVoting"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QVERIFY(m_app.moveCounter(u"TOVC"_s, 1));
        m_app.f.clock.advance(61 * 60 * 1000);
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        m_app.f.failureDialogs.clear();
        m_app.f.retryAnswers = {true};

        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.navigator().current(), u"/successSend"_s, 20000);
        QCOMPARE(m_app.f.failureDialogs.size(), 1);
        QCOMPARE(m_app.f.failureDialogs.first().message, u"repeat_question_place_taken"_s);
        QCOMPARE(m_app.f.passwordPrompts, 2);
        const QList<Json> bodies = m_app.f.broadcastBodies();
        QCOMPARE(bodies.size(), 2);
        QCOMPARE(QString::fromStdString(bodies.first().value("hash", std::string())), kept.hash);
        QCOMPARE(bodies.last().value("txHeight", qint64(0)), kept.height + 1);
        m_app.advance(1);
        QCOMPARE(chainVotes().size(), 1);
        m_app.f.failureDialogs.clear();
    }

    // Two lost votes at two heights, neither taken, as a build before one
    // height per subject kept them (the newer signed while the older waited
    // in a node). The newer decides a third choice: the count reads two
    // below it, so the user is asked, naming it, and a no sends and signs
    // nothing; both kept votes stand.
    void twoKeptHeightsAskBeforeANewChoice()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        auto *voting = form();
        QVERIFY(voting);
        const auto older = loseAVote(voting, 0, u"7"_s);
        QVERIFY(older);
        voting->updateNodeAddress(1);
        QVERIFY(keepVoteAt(voting->selectedCandidate(), u"5"_s, older->height + 1, *older));
        const QList<WalletTransRecordEntity> kept = keptVotes();
        QCOMPARE(kept.size(), 2);
        const QString newer = kept.first().hash == older->hash ? kept.last().hash : kept.first().hash;

        voting->updateNodeAddress(2);
        voting->setAmount(u"3"_s);
        m_app.f.failureDialogs.clear();
        m_app.f.retryAnswers = {false};
        QVERIFY(submitAndSettle(voting));
        QCOMPARE(m_app.f.failureDialogs.size(), 1);
        QCOMPARE(m_app.f.failureDialogs.first().message, u"repeat_question_reads_below"_s);
        QCOMPARE(m_app.f.failureDialogs.first().messageArgs.value(0).toString(), newer);
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QVERIFY(m_app.f.broadcastBodies().isEmpty());
        QCOMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        for (const WalletTransRecordEntity &record : keptVotes())
            QCOMPARE(record.fate, qint64(WalletTransRecordEntity::Open));

        m_app.advance(1);
        QVERIFY(chainVotes().isEmpty());
        m_app.f.failureDialogs.clear();
    }

    // The result page closed before the chain settled the vote: the read
    // then still finds the votes. The watch on the vote ends, settled or
    // given up while the explorer lags behind the chain, and either way the
    // balance is read again; so it is when the form shows again after the
    // vote list.
    void balanceFollowsTheVote_data()
    {
        QTest::addColumn<bool>("explorerLags");
        QTest::newRow("the explorer shows the vote") << false;
        QTest::newRow("the explorer lags behind the watch") << true;
    }

    void balanceFollowsTheVote()
    {
        QFETCH(bool, explorerLags);
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 100));
        QVERIFY(m_app.allowVoting());
        auto *voting = form();
        QVERIFY(voting);
        const auto lagOff = qScopeGuard([this] {
            m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 0}, {"lookups", 0}, {"reveal", true}});
        });
        if (explorerLags)
            m_app.f.chain.admin(u"/admin/lag"_s, {{"ms", 3600000}, {"lookups", 100000}});
        QVERIFY(vote(voting, u"TOVC"_s, u"7"_s));
        auto *result = qobject_cast<SuccessSendController *>(
                m_app.f.navigator().topPage()->property("controller").value<QObject *>());
        QVERIFY(result);
        result->continueAction();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.f.navigator().current() != u"/successSend"_s, 10000);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(voting->coinBalance(), std::optional(Decimal(BigInteger(100 * kCoin), 9)));

        m_app.advance(1);
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            m_app.f.clock.advance(2000);   // the explorer is asked every 2 s
            return voting->coinBalance() == Decimal(BigInteger(93 * kCoin - kGas), 9);
        }(), 20000);

        QVERIFY(m_app.fundVotes(u"TOVC"_s, 5));
        voting->voteListAction();
        QTRY_COMPARE(m_app.f.navigator().current(), u"/voteHistory"_s);
        m_app.f.navigator().back();
        QTRY_COMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        QTRY_COMPARE_WITH_TIMEOUT(voting->coinBalance(), std::optional(Decimal(BigInteger(98 * kCoin - kGas), 9)), 10000);
    }

    // The vote's result page: its other button reads "Back" and returns to
    // the screen that voted, as the title bar's back does; "My votes" opens
    // the vote list over the form, and over the list (a cancellation's
    // result) returns to it.
    void resultPageLeadsBackOrToTheList_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("mainButton");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("form, back") << u"/nodeVoting"_s << false << QStringList{u"/nodeVoting"_s};
        QTest::newRow("form, my votes") << u"/nodeVoting"_s << true
                                        << QStringList{u"/nodeVoting"_s, u"/voteHistory"_s};
        QTest::newRow("list, back") << u"/voteHistory"_s << false << QStringList{u"/voteHistory"_s};
        QTest::newRow("list, my votes") << u"/voteHistory"_s << true << QStringList{u"/voteHistory"_s};
    }

    void resultPageLeadsBackOrToTheList()
    {
        QFETCH(QString, opener);
        QFETCH(bool, mainButton);
        QFETCH(QStringList, stack);
        QVERIFY(m_app.f.navigator().replaceAll(opener));
        const QVariant row = QVariant::fromValue(GetTxListContent::fromFields({.hash = u"0x01"_s}));
        const QVariantMap arguments{{u"fromWalletVotePage"_s, true}, {u"isVote"_s, true}, {u"txListContent"_s, row}};
        QVERIFY(m_app.f.navigator().open(u"/successSend"_s, arguments));
        auto *result = m_app.f.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(result->mainLabelKey(), u"my_vote"_s);
        QCOMPARE(result->property("continueLabelKey").toString(), u"back"_s);
        if (mainButton)
            result->mainAction();
        else
            result->continueAction();
        QTRY_COMPARE(m_app.f.navigator().stack(), stack);
    }

    // A DRAV vote with TOVC below the fee is refused by the fresh balances
    // after the password with the TOVC message, whether or not DRAV covers
    // the votes: the fee is checked first.
    void feeNotCovered_data()
    {
        QTest::addColumn<bool>("dravShortToo");
        QTest::newRow("DRAV enough") << false;
        QTest::newRow("DRAV short too") << true;
    }
    void feeNotCovered()
    {
        QFETCH(bool, dravShortToo);
        QVERIFY(m_app.fundVotes(u"DRAV"_s, 50));
        QVERIFY(m_app.allowVoting());
        auto *voting = form();
        QVERIFY(voting);
        QVERIFY(choose(voting, u"DRAV"_s));
        voting->updateNodeAddress(0);
        voting->setAmount(u"10"_s);
        // The chain's DRAV drops below the votes after the form read it.
        if (dravShortToo) {
            const auto drav = NodeVoteFixture::instanceOf(u"DRAV"_s);
            QVERIFY(drav);
            QVERIFY(!m_app.f.chain
                         .admin(u"/admin/fixture"_s,
                                {{"balances", Json::array({{{"instance", NodeVote::kInstance},
                                                            {"address", m_app.wallet.walletAddress.toStdString()},
                                                            {"token", drav->tokenId},
                                                            {"units", 5 * kCoin}}})}})
                         .contains("error"));
        }
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(toasts(), QStringList{NodeVoteFixture::text("tovc_not_enough")}, 15000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        QVERIFY(DBUtil::instance().findTransRecordByWalletAndToken(m_app.wallet.walletAddress, 16).value().isEmpty());
    }

    // A coin whose instance is not stored cannot be voted with: said at
    // once, before the balance and the server's status are asked.
    void coinNotStored()
    {
        QVERIFY(m_app.fundVotes(u"DRAV"_s, 10));
        QVERIFY(m_app.allowVoting());
        QList<InstanceListEntity> instances = DBUtil::instance().findAllInstanceList().value();
        instances.removeIf([](const InstanceListEntity &i) { return i.symbol == u"DRAV"_s; });
        QVERIFY(DBUtil::instance().replaceInstanceList(instances));
        auto *voting = form();
        QVERIFY(voting);
        voting->updateInstance(int(NodeVote::coins().indexOf(u"DRAV"_s)));
        QVERIFY(AnswerWatch::waitForQuiet());
        voting->setAmount(u"2"_s);
        m_app.f.chain.clearRequests();
        voting->submitAction();
        const QStringList shown = toasts();
        QVERIFY(m_app.storeChainInstances());
        QCOMPARE(shown, QStringList{NodeVoteFixture::text("vote_coin_unknown")});
        QCOMPARE(m_app.requestsOf(u"vote.getSubmitVoteStatus"_s), 0);
        QVERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(m_app.f.passwordPrompts, 0);
    }

    // A fee that never came refuses the vote before the password.
    void feeUnknown()
    {
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 10));
        QVERIFY(m_app.allowVoting());
        m_app.f.chain.fault(u"tx.getGas"_s, u"http500"_s);
        auto *voting = m_app.f.openRoute<WalletEcologyNodeVoteController>(u"/nodeVoting"_s);
        QVERIFY(voting);
        QVERIFY(AnswerWatch::waitForQuiet());   // every answer is in, the fee's failure too
        QVERIFY(voting->isCandidatesLoaded() && !voting->isGasLoaded());
        voting->updateNodeAddress(0);
        voting->setAmount(u"2"_s);
        voting->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(toasts().value(toasts().size() - 1), NodeVoteFixture::text("send_fee_unknown"), 10000);
        QCOMPARE(m_app.f.passwordPrompts, 0);
    }

    // The links open their routes; the vote list's closing reads the balance again.
    void links()
    {
        auto *voting = form();
        QVERIFY(voting);
        voting->applyCandidateAction();
        QTRY_COMPARE(m_app.f.navigator().current(), u"/candidateApply"_s);
        m_app.f.navigator().back();
        QTRY_COMPARE(m_app.f.navigator().current(), u"/nodeVoting"_s);
        m_app.f.chain.clearRequests();
        voting->voteListAction();
        QTRY_COMPARE(m_app.f.navigator().current(), u"/voteHistory"_s);
        m_app.f.navigator().back();
        QTRY_VERIFY_WITH_TIMEOUT(m_app.requestsOf(u"tx.getGas"_s) > 0, 10000);
    }
};

QTEST_MAIN(tst_NodeVote)
#include "tst_node_vote.moc"
