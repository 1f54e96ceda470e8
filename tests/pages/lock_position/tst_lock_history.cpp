// The lock lists ("/lockHistory") and the unlock, on their route against the
// local chain: locks made through the form, their unlock status before and
// after their height, the unlock and what it hands back, the chain's
// refusal before the height, and the lists' pages.

#include "lock_fixture.h"

#include "app/double_extension.h"
#include "pages/lock_position/lock_history_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "pages/lock_position/lock_total_controller.h"
#include "support/answer_watch.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kCoin = LockFixture::kCoin;
constexpr qint64 kGas = LockFixture::kGas;

}

class tst_LockHistory : public QObject
{
    Q_OBJECT

    LockFixture m_app;

    // A lock of `coins` TOVC for 30 days made through the form, settled.
    bool lock(int coins)
    {
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        if (!form || !QTest::qWaitFor([&] { return form->isGasLoaded() && form->isBalanceLoaded(); }, 10000))
            return false;
        form->setAmount(QString::number(coins));
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        if (!QTest::qWaitFor([&] { return m_app.current() == u"/successSend"_s; }, 20000))
            return false;
        m_app.settle();
        return true;
    }

    LockHistoryController *openLists()
    {
        auto *history = m_app.f.openRoute<LockHistoryController>(u"/lockHistory"_s);
        if (!history || !QTest::qWaitFor([&] { return history->myLocks()->isLoaded() && history->allLocks()->isLoaded(); },
                                         10000))
            return nullptr;
        return history;
    }

    static QVariant shown(LockTabState *tab, int row, const char *role)
    {
        return tab->rows().shown(row, role);
    }

    void answerUnlockStatus(const Json &answer)
    {
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "freelock.getUnlockStatus"}, {"answer", answer}});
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
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "freelock.getUnlockStatus"}, {"remove", true}});
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.newWallet(100 * kCoin);
    }

    // A lock is listed with what the chain recorded; it offers no unlock
    // before its height, and after /admin/advance passes it the unlock
    // hands the amount back and leaves its record.
    void unlockAfterItsHeight()
    {
        QVERIFY(lock(40));
        auto *history = openLists();
        QVERIFY(history);
        LockTabState *mine = history->myLocks();
        QCOMPARE(mine->rows().count(), 1);
        const QString hash = m_app.records(7).first().hash;
        QCOMPARE(shown(mine, 0, "hashText").toString(), hash);
        QCOMPARE(shown(mine, 0, "lockTxText").toString(), hash);
        QCOMPARE(shown(mine, 0, "amountText").toString(), u"40.0 TOVC"_s);
        QCOMPARE(shown(mine, 0, "periodText").toString(), u"30 day(s)"_s);
        QCOMPARE(shown(mine, 0, "priceText").toString(), u"20.00 USDT"_s);
        QCOMPARE(shown(mine, 0, "showAddress").toBool(), false);
        QCOMPARE(shown(mine, 0, "showUnlock").toBool(), false);

        // Before the height the node says no: the user is told, no sheet.
        QSignalSpy sheet(history, &LockHistoryController::unlockSheetRequested);
        history->getUnlockStatus(0);
        QTRY_COMPARE(m_app.f.notifier.toasts, QStringList{LockFixture::text("apply_unlock_failed")});
        QCOMPARE(sheet.count(), 0);

        m_app.advance(30);
        history->getLockPositionList(LockHistoryController::Mine);
        QTRY_VERIFY_WITH_TIMEOUT(shown(mine, 0, "showUnlock").toBool(), 10000);
        const qint64 before = m_app.balance();
        history->getUnlockStatus(0);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.count(), 1, 10000);
        QCOMPARE(history->unlockFeeText(), u"0.001 TOVC"_s);
        QCOMPARE(history->unlockContext(),
                 uR"({"instanceType": "Core", "eventType": "DAO_FREELOCK", "referrerInstance": 18, "referrerTx": "", )"
                 uR"("crossToInstance": 18, "data": {"hash": "%1"}, "txMark": {"clientName": "", "osName": ""}})"_s.arg(hash));
        m_app.f.chain.clearRequests();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        history->applyLock();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        const QList<Json> bodies = m_app.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(LockFixture::contextOf(bodies.first())["data"].dump()),
                 uR"({"hash":"%1"})"_s.arg(hash));
        QCOMPARE(m_app.records(11).size(), 1);
        m_app.settle();
        QCOMPARE(m_app.balance(), before + 40 * kCoin - kGas);

        // Leaving the result page by going back reloads the own list.
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/lockHistory"_s, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(mine, 0, "showUnlock").toBool(), false, 10000);
        QVERIFY(mine->locks().first().unlockTx.has_value());
    }

    // An open list follows the chain when its tab is chosen again: the
    // unlock shows once the height passed, without reopening the page.
    void tabChosenAgainLoadsAgain()
    {
        QVERIFY(lock(6));
        auto *history = openLists();
        QVERIFY(history);
        LockTabState *mine = history->myLocks();
        QVERIFY(AnswerWatch::waitForQuiet());   // the status walk is done
        QCOMPARE(shown(mine, 0, "showUnlock").toBool(), false);
        m_app.advance(30);
        history->updateSelectIndex(LockHistoryController::All);
        history->updateSelectIndex(LockHistoryController::Mine);
        QTRY_VERIFY_WITH_TIMEOUT(shown(mine, 0, "showUnlock").toBool(), 10000);
    }

    // A lock without a hash cannot be named to the chain: refused with a
    // message before the node is asked and before the gate.
    void lockWithoutHashIsRefused()
    {
        m_app.f.chain.admin(u"/admin/answers"_s,
                            {{"endpoint", "freelock.getAccountLockList"},
                             {"answer", Json::array({{{"address", m_app.wallet.walletAddress.toStdString()},
                                                      {"lockTovcPrice", 20.0},
                                                      {"lockDay", 30},
                                                      {"unlockTovcBlockHeight", 1},
                                                      {"amountDouble", 2.0},
                                                      {"isShowApplyLock", true}}})}});
        answerUnlockStatus(true);
        auto *history = openLists();
        m_app.f.chain.admin(u"/admin/answers"_s, {{"endpoint", "freelock.getAccountLockList"}, {"remove", true}});
        QVERIFY(history);
        QVERIFY(AnswerWatch::waitForQuiet());
        QSignalSpy sheet(history, &LockHistoryController::unlockSheetRequested);
        m_app.f.chain.clearRequests();
        history->getUnlockStatus(0);
        QCOMPARE(m_app.f.notifier.toasts, QStringList{LockFixture::text("lock_hash_missing")});
        QVERIFY(!m_app.f.loadingView.isBusy());
        QVERIFY(AnswerWatch::waitForQuiet());
        QCOMPARE(sheet.count(), 0);
        QCOMPARE(m_app.f.chain.requests().size(), std::size_t(0));
    }

    // A first load that fails ends with a retry offered, not with rows
    // loading for good; the retry loads the list.
    void failedFirstLoadOffersARetry()
    {
        m_app.f.chain.fault(u"freelock.getAccountLockList"_s, u"http500"_s, {{"times", 1}});
        auto *history = m_app.f.openRoute<LockHistoryController>(u"/lockHistory"_s);
        QVERIFY(history);
        LockTabState *mine = history->myLocks();
        QVERIFY(mine->isRefreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!mine->isRefreshing(), 10000);
        QVERIFY(mine->loadFailed());
        QVERIFY(!mine->isLoaded());
        history->getLockPositionList(LockHistoryController::Mine);
        QTRY_VERIFY_WITH_TIMEOUT(mine->isLoaded(), 10000);
        QVERIFY(!mine->loadFailed());
        QVERIFY(!mine->isRefreshing());
    }

    // The form under the lists shows the balance an unlock there handed
    // back, once the lists close.
    void formBalanceFreshAfterTheLists()
    {
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded(), 10000);
        QCOMPARE(form->balanceText(), DoubleExtension::toAsset(100.0));
        form->lockupListAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/lockHistory"_s, 10000);
        QVERIFY(m_app.f.fund(m_app.wallet.walletAddress, 5 * kCoin, FreeLock::kInstance));
        m_app.f.navigator().back();
        QTRY_COMPARE_WITH_TIMEOUT(form->balanceText(), DoubleExtension::toAsset(105.0), 10000);
    }

    // The node said yes, but the chain refuses before the height: the user
    // hears the node's reason and that the wallet keeps the mail, whose
    // record stays for the next tap to judge.
    void chainRefusesBeforeTheHeight()
    {
        QVERIFY(lock(5));
        answerUnlockStatus(true);
        auto *history = openLists();
        QVERIFY(history);
        QSignalSpy sheet(history, &LockHistoryController::unlockSheetRequested);
        history->getUnlockStatus(0);
        QTRY_COMPARE_WITH_TIMEOUT(sheet.count(), 1, 10000);
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        const SharedNotifierScope clientToasts(&m_app.f.notifier);
        history->applyLock();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy(), 20000);
        QTRY_COMPARE(m_app.f.notifier.toasts.size(), 1);
        const QString told = m_app.f.notifier.toasts.first();
        // The node's word is not the chain's: the wallet keeps the mail and says so.
        QVERIFY2(told.contains(u"unlocks at height"_s) && told.contains(u"wallet keeps it"_s), qPrintable(told));
        QCOMPARE(m_app.current(), u"/lockHistory"_s);
        QCOMPARE(m_app.records(11).size(), 1);
    }

    // The own tab never shows addresses; the all-locks tab shows them and
    // never an unlock, whatever the node says; both show ten cards a page.
    void pagesAndTabs()
    {
        for (int i = 0; i < 12; ++i)
            QVERIFY(lock(1));
        answerUnlockStatus(true);
        auto *history = openLists();
        QVERIFY(history);
        LockTabState *mine = history->myLocks();
        QCOMPARE(mine->locks().size(), 12);
        QCOMPARE(mine->rows().count(), 10);
        QVERIFY(mine->hasMore());
        QCOMPARE(shown(mine, 0, "serialText").toString(), u"1"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shown(mine, 9, "showUnlock").toBool(), 10000);
        history->loadMore(LockHistoryController::Mine);
        QCOMPARE(mine->rows().count(), 12);
        QVERIFY(!mine->hasMore());
        QTRY_VERIFY_WITH_TIMEOUT(shown(mine, 11, "showUnlock").toBool(), 10000);
        QCOMPARE(shown(mine, 11, "serialText").toString(), u"12"_s);

        LockTabState *all = history->allLocks();
        QVERIFY(all->locks().size() >= 12);
        QCOMPARE(all->rows().count(), 10);
        QCOMPARE(shown(all, 0, "showAddress").toBool(), true);
        QCOMPARE(shown(all, 0, "addressText").toString(), m_app.wallet.walletAddress);   // newest first
        QCOMPARE(shown(all, 0, "showUnlock").toBool(), false);
    }

    // The statistics count the locks still locked and their TOVC.
    void totalsFollowTheChain()
    {
        auto *total = m_app.f.openRoute<LockTotalController>(u"/lockTotal"_s);
        QVERIFY(total);
        QTRY_VERIFY_WITH_TIMEOUT(total->isLoaded(), 10000);
        const qint64 items = total->lockItemTotal();
        const double amount = total->lockAmount();
        QVERIFY(lock(3));
        QVERIFY(lock(4));
        total = m_app.f.openRoute<LockTotalController>(u"/lockTotal"_s);
        QTRY_VERIFY_WITH_TIMEOUT(total->isLoaded(), 10000);
        QCOMPARE(total->lockItemTotal(), items + 2);
        QCOMPARE(total->lockAmount(), amount + 7.0);
    }

    // A failed statistics request keeps the placeholders.
    void totalsFailureKeepsPlaceholders_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("refused") << "refuse";
        QTest::newRow("no data object") << "nullData";
        QTest::newRow("transport") << "http500";
    }

    void totalsFailureKeepsPlaceholders()
    {
        QFETCH(QString, fault);
        m_app.f.chain.fault(u"freelock.getLockStat"_s, fault, {{"message", "closed"}});
        AnswerWatch answers;
        auto *total = m_app.f.openRoute<LockTotalController>(u"/lockTotal"_s);
        QVERIFY(total);
        QVERIFY(answers.waitFor(u"freelock.getLockStat"_s));   // the failure is in
        QVERIFY(!total->isLoaded());
    }
};

QTEST_MAIN(tst_LockHistory)
#include "tst_lock_history.moc"
