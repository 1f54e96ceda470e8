#include "core/sign/chain_sign.h"
#include "fakes/fake_clock.h"
#include "net/apis.h"
#include "net/current_wallet.h"
#include "net_test_support.h"
#include "support/answer_watch.h"
#include "support/look_ups.h"
#include "test_wallets.h"
#include "transfer/payment_follower.h"
#include "transfer/pending_polling.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

// Polling a sent transfer against the local chain, on a fake clock: the
// chain decides when the explorer knows the hash and settles it, the test
// moves the time.
class tst_PendingPolling : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    TestWallet m_alice;
    FakeClock m_clock;

    // A transfer the chain holds pending, by its hash.
    QString sendOne()
    {
        const auto height = awaitResult(Apis::getInstanceTxHeight(1, m_alice.address, 1));
        if (!height || !height->ok())
            return {};
        const QString mail = ChainSign::signTxSendToken(m_alice.address, BigInteger(kGas), m_alice.privateKeyHex, 1,
                                                        QDateTime::currentDateTime(), BigInteger(kCoin / 10),
                                                        TestWallet::bob().address, 1, height->value() + 1);
        const auto sent = awaitResult(Apis::broadcastMailTx(1, mail));
        return sent && sent->ok() ? Apis::txHashOfMail(mail) : QString();
    }

    int lookups() const
    {
        int count = 0;
        for (const Json &request : m_devnet.requests())
            count += request.value("path", std::string()) == "/api/v1/tx/detail";
        return count;
    }

    // Waits until the watch is between lookups, then moves 2 s on.
    bool nextPoll(const PendingPolling &polling)
    {
        if (!lookUpSet(m_clock, &polling))
            return false;
        m_clock.advance(PendingPolling::kPollDelayMs);
        return true;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        m_alice = TestWallet::alice();
        CurrentWallet::setAddressSource([this] { return m_alice.address; });
        m_devnet.admin(u"/admin/faucet"_s, {{"address", m_alice.address.toStdString()}, {"units", 10 * kCoin}});
    }

    void init()
    {
        resetServiceTest(m_devnet);
        m_devnet.admin(u"/admin/settlement"_s, {{"afterPolls", 0}});
    }

    // A failed lookup (the explorer often does not know a fresh hash yet)
    // and a pending answer keep the watch going; the settled one ends it.
    void settlesAfterFailedAndPendingLookups()
    {
        const QString hash = sendOne();
        QVERIFY(!hash.isEmpty());
        m_devnet.admin(u"/admin/settlement"_s, {{"afterPolls", 2}});
        m_devnet.fault(u"/api/v1/tx/detail"_s, u"http500"_s, {{"times", 1}});
        m_devnet.clearRequests();
        PendingPolling polling(&m_clock);
        QSignalSpy settled(&polling, &PendingPolling::settled);
        polling.start(hash);
        QVERIFY(nextPoll(polling));   // failed
        QVERIFY(nextPoll(polling));   // pending
        QTRY_COMPARE(settled.size(), 1);
        QCOMPARE(settled.first().first().value<GetTxListContent>().hash, std::optional<QString>(hash));
        QCOMPARE(lookups(), 3);
        QVERIFY(!polling.isWatching());
        QCOMPARE(m_clock.waiting(), 0);
    }

    void givesUpAfterSixtySeconds()
    {
        PendingPolling polling(&m_clock);
        QSignalSpy gaveUp(&polling, &PendingPolling::gaveUp);
        const QDateTime started = m_clock.now();
        polling.start(u"0xunknown"_s);
        while (gaveUp.isEmpty())
            QVERIFY(nextPoll(polling));
        QCOMPARE(started.msecsTo(m_clock.now()), PendingPolling::kGiveUpMs);
        QCOMPARE(lookups(), 30);
        QVERIFY(!polling.isWatching());
    }

    // The earlier watch's lookup answers after a new start: it is ignored.
    void aNewStartEndsTheEarlierOne()
    {
        const QString hash = sendOne();
        QVERIFY(!hash.isEmpty());
        m_devnet.admin(u"/admin/settlement"_s, {{"afterPolls", 1}});
        m_devnet.fault(u"/api/v1/tx/detail"_s, u"delay"_s, {{"delayMs", 300}, {"times", 1}});
        PendingPolling polling(&m_clock);
        QSignalSpy settled(&polling, &PendingPolling::settled);
        AnswerWatch answers;
        polling.start(hash);
        polling.start(u"0xunknown"_s);
        // Both have answered, the delayed, settled one of the first watch too.
        QVERIFY(answers.waitFor(u"/api/v1/tx/detail"_s, 2));
        QCOMPARE(lookups(), 2);
        QCOMPARE(settled.size(), 0);
        QVERIFY(polling.isWatching());
    }

    // Stopped or started anew, a watch leaves no delay of its own behind:
    // what waits is only the watch that runs.
    void stopSilencesWhatIsUnderWay()
    {
        PendingPolling polling(&m_clock);
        polling.start(u"0xunknown"_s);
        QVERIFY(lookUpSet(m_clock, &polling));
        polling.start(u"0xother"_s);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(m_clock.waiting(), 1);
        polling.stop();
        QCOMPARE(m_clock.waiting(), 0);
        m_clock.advance(PendingPolling::kPollDelayMs);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(lookups(), 2);
        QVERIFY(!polling.isWatching());
    }

    // A follower of several payments: each on a watch of its own (one
    // followed again adds none), each end told once; stopped, it looks no
    // more.
    void followerTellsTheEndOfEachPayment()
    {
        const QString first = sendOne();
        const QString second = sendOne();
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        m_devnet.admin(u"/admin/settlement"_s, {{"afterPolls", 2}});
        m_devnet.clearRequests();
        PaymentFollower follower(&m_clock);
        QSignalSpy ended(&follower, &PaymentFollower::ended);
        follower.follow(first);
        follower.follow(second);
        follower.follow(first);
        const auto watches = follower.findChildren<PendingPolling *>();
        QCOMPARE(watches.size(), 2);
        for (const PendingPolling *watch : watches)
            QVERIFY(lookUpSet(m_clock, watch));   // both said pending
        QCOMPARE(lookups(), 2);
        QVERIFY(ended.isEmpty());
        m_clock.advance(PendingPolling::kPollDelayMs);
        QTRY_COMPARE(ended.size(), 2);
        QVERIFY(!follower.isFollowing());

        follower.follow(u"0xunknown"_s);
        QVERIFY(lookUpSet(m_clock, &follower));
        follower.stop();
        m_clock.advance(PendingPolling::kPollDelayMs);
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(lookups(), 5);
        QCOMPARE(ended.size(), 2);
        QVERIFY(!follower.isFollowing());
    }
};

QTEST_GUILESS_MAIN(tst_PendingPolling)
#include "tst_pending_polling.moc"
