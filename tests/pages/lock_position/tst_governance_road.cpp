// The governance road under the free lock, against the local chain: every
// way out of a lock (what the user sees, what is kept, that the overlay goes
// exactly once), the balance boundaries of both free-lock rules, and the
// gate's "verification_again".

#include "lock_fixture.h"

#include "app/notifier.h"
#include "pages/lock_position/lock_position_controller.h"
#include "net/http_util.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "support/look_ups.h"
#include "transfer/governance_action.h"
#include "transfer/lost_answer_lookup.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kCoin = LockFixture::kCoin;
constexpr qint64 kGas = LockFixture::kGas;
const QString kWrong = u"Wrong-Password-9"_s;

}

class tst_GovernanceRoad : public QObject
{
    Q_OBJECT

    LockFixture m_app;
    std::unique_ptr<SharedNotifierScope> m_clientToasts;

    // The form, with its fee in, the amount typed.
    LockPositionController *openForm(const QString &amount)
    {
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        if (!form || !QTest::qWaitFor([&] { return form->isGasLoaded() && form->isBalanceLoaded(); }, 10000))
            return nullptr;
        form->setAmount(amount);
        return form;
    }

    // The lock of `amount` TOVC, settled, and its hash.
    QString settledLock(const QString &amount)
    {
        auto *form = openForm(amount);
        if (!form)
            return {};
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        if (!QTest::qWaitFor([&] { return m_app.current() == u"/successSend"_s; }, 20000))
            return {};
        m_app.settle();
        const auto kept = m_app.records(7);
        return kept.isEmpty() ? QString() : kept.last().hash;
    }

    // Replaces the wallet's TOVC on the free-lock instance.
    void setBalance(qint64 units)
    {
        m_app.f.chain.admin(u"/admin/fixture"_s,
                            {{"balances", Json::array({{{"instance", FreeLock::kInstance},
                                                        {"address", m_app.wallet.walletAddress.toStdString()},
                                                        {"token", 1},
                                                        {"units", units}}})}});
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        // The service client's own toasts ("Request failed") count too.
        m_clientToasts = std::make_unique<SharedNotifierScope>(&m_app.f.notifier);
    }

    void cleanupTestCase() { m_clientToasts.reset(); }

    void init()
    {
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        m_app.f.failureDialogs.clear();
        m_app.f.passwordEntries.clear();
        m_app.f.retryAnswers.clear();
        m_app.f.passwordPrompts = 0;
        m_app.newWallet(10 * kCoin);
    }

    // Each way a lock ends: the toast, the page on top, the records kept,
    // the gate's failure dialogs, and the overlay shown and dismissed once
    // (never, when the form refuses before the gate).
    void waysOut_data()
    {
        QTest::addColumn<QString>("faultEndpoint");
        QTest::addColumn<QString>("faultKind");
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QString>("toastKey");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("overlays");

        const QString broadcast = u"/broadcast/mail/tx/v2"_s;
        const QStringList right{CoreFixture::kPassword};
        QTest::newRow("accepted") << "" << "" << right << 0 << "" << "/successSend" << 1 << 0 << 1;
        // Kept: a refusal is the node's word, and the chain may hold the mail all the same.
        QTest::newRow("refused broadcast") << broadcast << "refuse" << right << 0 << "node_refused_kept" << "/lockPosition"
                                           << 1 << 0 << 1;
        // Taken, its answer naming no hash: followed on the result page, kept.
        QTest::newRow("empty hash") << broadcast << "missingHash" << right << 0 << "" << "/successSend" << 1 << 0 << 1;
        QTest::newRow("wrong, verify again, right") << "" << "" << QStringList{kWrong, CoreFixture::kPassword} << 1
                                                    << "" << "/successSend" << 1 << 1 << 1;
        QTest::newRow("wrong, cancel") << "" << "" << QStringList{kWrong} << 0 << "" << "/lockPosition" << 0 << 1
                                       << 1;
        QTest::newRow("password cancelled") << "" << "" << QStringList{} << 0 << "" << "/lockPosition" << 0 << 0
                                            << 1;
        QTest::newRow("fee refused") << "tx.getGas" << "refuse" << right << 0 << "send_fee_unknown"
                                     << "/lockPosition" << 0 << 0 << 0;
    }

    void waysOut()
    {
        QFETCH(QString, faultEndpoint);
        QFETCH(QString, faultKind);
        QFETCH(QStringList, passwords);
        QFETCH(int, retries);
        QFETCH(QString, toastKey);
        QFETCH(QString, route);
        QFETCH(int, records);
        QFETCH(int, dialogs);
        QFETCH(int, overlays);

        const bool feeFault = faultEndpoint == u"tx.getGas"_s;
        if (feeFault)
            m_app.f.chain.fault(faultEndpoint, faultKind, {{"message", "no fee today"}});
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded() && (feeFault || form->isGasLoaded()), 10000);
        if (!feeFault && !faultEndpoint.isEmpty())
            m_app.f.chain.fault(faultEndpoint, faultKind, {{"message", "not today"}});
        form->setAmount(u"1.5"_s);
        for (const QString &password : passwords)
            m_app.f.passwordEntries << password;
        for (int i = 0; i < retries; ++i)
            m_app.f.retryAnswers << true;
        m_app.f.notifier.toasts.clear();

        QSignalSpy overlay(&m_app.f.busy, &BusyState::busyChanged);
        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy() && m_app.current() == route, 20000);
        EventTurns::deliver();   // nothing more comes of the outcome

        QCOMPARE(overlay.count(), 2 * overlays);
        if (overlays)
            QCOMPARE(overlay.last().first().toBool(), false);
        // A refusal is told with the node's reason, the fault's message.
        const QStringList toasts = toastKey.isEmpty() ? QStringList()
                                   : QStringList{Translator::instance().translate(toastKey, {u"not today"_s})};
        QCOMPARE(m_app.f.notifier.toasts, toasts);
        QCOMPARE(m_app.records(7).size(), records);
        QCOMPARE(m_app.f.failureDialogs.size(), qsizetype(dialogs));
        for (const FailureDialog &dialog : m_app.f.failureDialogs) {
            QCOMPARE(dialog.title, u"password_verification_failed"_s);
            QCOMPARE(dialog.rightButton, u"verification_again"_s);
        }
        QCOMPARE(m_app.f.passwordPrompts, feeFault ? 0 : qMax(1, int(passwords.size())));
        if (route == u"/successSend"_s) {
            auto *result = m_app.top<SuccessSendController>();
            QVERIFY(result);
            QCOMPARE(result->mainLabelKey(), u"lockup_list"_s);
            QCOMPARE(m_app.records(7).first().hash, m_app.broadcastBodies().last().value("hash", std::string()).c_str());
        }
    }

    // The answer was lost and the chain never got the lock: "send again"
    // sends the kept mail as it was signed, with no second password; the
    // page says it was sent, and the chain holds one lock.
    void sentAgainAfterALostAnswer()
    {
        auto *form = openForm(u"1.5"_s);
        QVERIFY(form);
        const qint64 before = m_app.balance();
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"unserved"_s, {{"delayMs", 1500}, {"times", 1}});
        HttpUtil::setTimeout(500ms);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        HttpUtil::setTimeout(30s);
        auto *result = m_app.top<SuccessSendController>();
        QVERIFY(result);
        QCOMPARE(m_app.records(7).size(), 1);   // kept while nobody knows
        // The result page's look-ups, then the counter, one below the mail: not taken yet.
        QVERIFY(lookUpsRunOut(m_app.f.clock, [result] { return result->status() != int(SuccessSendController::Checking); }, result));
        QTRY_COMPARE(result->status(), int(SuccessSendController::NotTaken));
        result->resendAction();
        QTRY_COMPARE(result->status(), int(SuccessSendController::Sent));
        QCOMPARE(m_app.current(), u"/successSend"_s);
        QCOMPARE(m_app.f.passwordPrompts, 1);
        QCOMPARE(m_app.records(7).size(), 1);
        // The lost request and the one sent again carry the one mail.
        const QList<Json> bodies = m_app.broadcastBodies();
        QCOMPARE(bodies.size(), 2);
        for (const Json &body : bodies)
            QCOMPARE(QString::fromStdString(body.value("hash", std::string())), m_app.records(7).first().hash);
        m_app.settle();
        QCOMPARE(m_app.balance(), before - 3 * kCoin / 2 - kGas);
        m_app.f.chain.clearFaults();
    }

    // A lock the node refused, which it took all the same or not: the
    // wallet keeps it. The same lock from a form opened anew sends that very
    // mail again (not taken) or finds it on its way (taken): the chain
    // holds one lock, and no second password is asked.
    void refusedLockSentAgainFromAFormOpenedAnew_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("refused, not taken") << false;
        QTest::newRow("refused, taken all the same") << true;
    }
    void refusedLockSentAgainFromAFormOpenedAnew()
    {
        QFETCH(bool, taken);
        auto *form = openForm(u"1.5"_s);
        QVERIFY(form);
        const qint64 before = m_app.balance();
        m_app.f.chain.fault(u"/broadcast/mail/tx/v2"_s, u"refuse"_s, {{"times", 1}, {"taken", taken}});
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy() && m_app.f.passwordEntries.isEmpty(), 20000);
        EventTurns::deliver();
        QCOMPARE(m_app.current(), u"/lockPosition"_s);
        QCOMPARE(m_app.records(7).size(), 1);
        const QString kept = m_app.records(7).first().hash;

        form = openForm(u"1.5"_s);
        QVERIFY(form);
        m_app.f.notifier.toasts.clear();
        m_app.f.chain.clearRequests();
        form->submitAction();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        EventTurns::deliver();
        QCOMPARE(m_app.f.passwordPrompts, 1);
        const QString told = Translator::instance().translate(taken ? u"transaction_on_its_way"_s
                                                                    : u"transaction_sent_again"_s);
        QVERIFY2(m_app.f.notifier.toasts.contains(told), qPrintable(m_app.f.notifier.toasts.join(u", "_s)));
        for (const Json &body : m_app.broadcastBodies())
            QCOMPARE(QString::fromStdString(body.value("hash", std::string())), kept);
        QCOMPARE(m_app.records(7).size(), 1);
        m_app.settle();
        QCOMPARE(m_app.balance(), before - 3 * kCoin / 2 - kGas);
    }

    // A balance equal to what a rule asks passes; one base unit less is
    // refused with "tovc_not_enough" and nothing is sent.
    void balanceBoundaries_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::addColumn<qint64>("shortBy");
        QTest::newRow("lock: amount and fee") << false << qint64(0);
        QTest::newRow("lock: one unit short") << false << qint64(1);
        QTest::newRow("unlock: the fee") << true << qint64(0);
        QTest::newRow("unlock: one unit short") << true << qint64(1);
    }

    void balanceBoundaries()
    {
        QFETCH(bool, unlock);
        QFETCH(qint64, shortBy);

        QString hash;
        if (unlock) {
            hash = settledLock(u"1"_s);
            QVERIFY(!hash.isEmpty());
            m_app.advance(30);
            setBalance(kGas - shortBy);
        } else {
            setBalance(kCoin + kCoin / 2 + kGas - shortBy);
        }
        auto *form = openForm(u"1.5"_s);
        QVERIFY(form);
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        if (unlock) {
            LockPositionListEntity::Data row;
            row.hash = hash;
            GovernanceRoad::travel(*form, FreeLock::unlock(row, kGas), m_app.wallet);
        } else {
            form->submitAction();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        const bool passes = shortBy == 0;
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), passes ? u"/successSend"_s : u"/lockPosition"_s, 20000);
        QCOMPARE(m_app.broadcastBodies().size(), passes ? 1 : 0);
        QCOMPARE(m_app.records(unlock ? 11 : 7).size(), qsizetype(passes ? 1 : 0));
        QCOMPARE(m_app.f.notifier.toasts, passes ? QStringList() : QStringList{LockFixture::text("tovc_not_enough")});
    }

    // Balances that come without a row: "tovc_not_enough_web", nothing sent.
    void noBalanceRows()
    {
        auto *form = openForm(u"1"_s);
        QVERIFY(form);
        m_app.f.chain.fault(u"/api/v1/getUsedTokenBalanceDetail"_s, u"nullData"_s);
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        QSignalSpy overlay(&m_app.f.busy, &BusyState::busyChanged);
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, QStringList{LockFixture::text("tovc_not_enough_web")}, 20000);
        QTRY_VERIFY(!m_app.f.busy.isBusy());
        QCOMPARE(overlay.count(), 2);
        QCOMPARE(m_app.broadcastBodies().size(), 0);
        QCOMPARE(m_app.records(7).size(), 0);
    }
};

QTEST_MAIN(tst_GovernanceRoad)
#include "tst_governance_road.moc"
