// The send and cross-instance forms' own checks, through the real routes and
// controllers against the local chain: the balance read again once a send
// has settled, a watch wallet told at once that it cannot sign, and the
// fee's fiat value shown as an upper bound below the smallest one shown.

#include "send_road_fixture.h"

#include "pages/wallet_transaction/send_controller.h"
#include "pages/wallet_transaction/success_send_controller.h"
#include "pages/wallet_transaction/wallet_cross_case_controller.h"
#include "pages/wallet_transaction/wallet_transaction_controller.h"
#include "state/global_lists.h"
#include "support/answer_watch.h"
#include "transfer/key_unlock.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QString kBalancePath = u"/api/v1/getUsedTokenBalanceDetail"_s;

}

class tst_SendForm : public QObject
{
    Q_OBJECT

    SendRoadFixture w;

    // A wallet that only watches an address, selected; Alice again after.
    CreateWalletEntity watch()
    {
        return w.f.addWallet({.name = u"Watched"_s, .address = w.bobAddress, .walletType = 0, .group = u"Watch"_s});
    }

    void selectAlice(const CreateWalletEntity &watched)
    {
        QVERIFY(DBUtil::instance().deleteWalletAndSelectNext(watched.id));
        GlobalDefine::setSelectedWalletId(w.alice.id);
        w.f.services.session->setWallet(w.alice);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(w.start(&error), qPrintable(error));
        QVERIFY(PageFixture::storeInstances());   // the cross-instance form's from side
        // A balance with decimals, which the explorer's decimal comma changes.
        w.f.fund(w.alice.walletAddress, 10 * SendRoadFixture::kCoin + SendRoadFixture::kCoin / 4);
        w.f.chain.admin(u"/admin/confirm-delay"_s, {{"ms", 0}});
    }

    void init()
    {
        w.f.notifier.toasts.clear();
        w.f.passwordPrompts = 0;
        w.f.passwordEntries.clear();
        GlobalLists::setAllInstancePriceList({});
    }

    // After a settled send, "Continue Send" shows the balance the chain
    // holds now, and "send all" fills from it: nothing is refused later on
    // a balance that was already spent.
    void continueSendShowsTheFreshBalance()
    {
        SendController *send = w.openSend();
        QVERIFY(send);
        const Decimal before = *Decimal::parse(send->balanceText());
        send->setAddress(w.bobAddress);
        send->setAmount(u"1.25"_s);
        send->setRemark(u"lunch"_s);
        QVERIFY(send->isNextEnabled());
        w.f.passwordEntries = {CoreFixture::kPassword};
        send->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(w.navigator.current(), u"/successSend"_s, 15000);
        w.f.chain.admin(u"/admin/advance"_s, {{"blocks", 1}});   // the chain settles it

        auto *result = w.top<SuccessSendController>();
        QVERIFY(result);
        result->continueAction();
        w.settle();
        QCOMPARE(w.top<SendController>(), send);
        const Decimal after = before - *Decimal::parse(u"1.251"_s);   // the amount and the fee
        QTRY_COMPARE_WITH_TIMEOUT(Decimal::parse(send->balanceText()).value_or(Decimal(-1)), after, 10000);
        QVERIFY(send->addressText().isEmpty() && send->amountText().isEmpty());
        send->allBtnAction();
        QCOMPARE(Decimal::parse(send->amountText()).value_or(Decimal(-1)), after - *Decimal::parse(u"0.001"_s));
        send->setAddress(w.bobAddress);
        QVERIFY(send->isNextEnabled());
    }

    // A balance the form could not read, whether the explorer failed or
    // wrote a text that is no number, shows as unknown: no amount is
    // refused against it, and nothing can be sent until it is read.
    void unreadBalanceShowsUnknown_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server error") << u"http500"_s;
        QTest::newRow("refusal") << u"refuse"_s;
        QTest::newRow("empty body") << u"emptyBody"_s;
        QTest::newRow("no number") << u"decimalComma"_s;
    }

    void unreadBalanceShowsUnknown()
    {
        QFETCH(QString, fault);
        const auto clear = qScopeGuard([&] { w.f.chain.clearFaults(); });
        w.f.chain.fault(kBalancePath, fault, {{"message", "explorer busy"}});
        AnswerWatch answers;
        auto *send = w.openAlone<SendController>(u"/walletSend"_s, {{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, 1}});
        QVERIFY(send);
        QVERIFY(answers.waitFor(kBalancePath));
        QVERIFY(send->feeLoaded());
        QCOMPARE(send->balanceText(), u"--"_s);
        QVERIFY(send->balanceUnread());
        send->setAddress(w.bobAddress);
        send->setAmount(u"1"_s);
        QCOMPARE(send->amountErrorKey(), QString());
        QVERIFY(!send->isNextEnabled());
        send->allBtnAction();   // nothing to fill from
        QCOMPARE(send->amountText(), u"1"_s);

        // Read again once the explorer answers: the balance, and "next".
        w.f.chain.clearFaults();
        send->readBalanceAction();
        QVERIFY(!send->balanceUnread());
        QTRY_VERIFY_WITH_TIMEOUT(send->balanceText() != u"--"_s, 10000);
        QVERIFY(Decimal::parse(send->balanceText()));
        QVERIFY(!send->balanceUnread());
        QVERIFY(send->isNextEnabled());
    }

    // A watch wallet holds no key: both forms say so at once, refuse to go
    // on and never show the password dialog.
    void watchWalletIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("send") << u"/walletSend"_s;
        QTest::newRow("cross-instance") << u"/crossNode"_s;
    }

    void watchWalletIsToldAtOnce()
    {
        QFETCH(QString, route);
        const CreateWalletEntity watched = watch();
        const auto restore = qScopeGuard([&] { selectAlice(watched); });   // also when a check fails
        QVERIFY(w.navigator.replaceAll(route));
        w.settle();
        QObject *controller = w.navigator.topPage()->property("controller").value<QObject *>();
        QVERIFY(controller);
        QCOMPARE(controller->property("canSign").toBool(), false);
        if (auto *send = qobject_cast<SendController *>(controller)) {
            QTRY_VERIFY_WITH_TIMEOUT(send->feeLoaded(), 10000);
            send->setAddress(w.alice.walletAddress);
            send->setAmount(u"1"_s);
            QVERIFY(!send->isNextEnabled());
        } else {
            auto *cross = qobject_cast<WalletCrossCaseController *>(controller);
            QVERIFY(cross);
            QTRY_VERIFY_WITH_TIMEOUT(cross->gasLoaded() && !cross->comeTokenName().isEmpty(), 10000);
            cross->updateTargetLeft(1);
            cross->setAmount(u"1"_s);
            QVERIFY(!cross->submitBtnValid());
        }
        w.f.chain.clearRequests();
        QMetaObject::invokeMethod(controller, "submitAction");
        // The refusal is the toast; nothing was asked before it.
        QTRY_COMPARE(w.f.notifier.toasts, QStringList{SendRoadFixture::text("watch_wallet_cannot_sign")});
        QCOMPARE(w.f.passwordPrompts, 0);
        QVERIFY(w.paths().isEmpty());
    }

    // Below the forms, the key behind the gate: a wallet without one is
    // told so and the gate is never shown, for every screen that signs.
    void keyUnlockRefusesAWalletWithoutKey()
    {
        SendController *send = w.openSend();
        QVERIFY(send);
        WalletSecrets keyless;
        keyless.walletAddress = w.bobAddress;
        auto unlocked = KeyUnlock::unlock(*send, keyless, GatePolicy::send());
        QTRY_VERIFY(unlocked.isFinished());
        QCOMPARE(unlocked.result().gate, GateResult::Cancelled);
        QVERIFY(unlocked.result().key.isEmpty());
        QCOMPARE(w.f.passwordPrompts, 0);
        QCOMPARE(w.f.notifier.toasts, QStringList{SendRoadFixture::text("watch_wallet_cannot_sign")});
    }

    // The fee's fiat value: below the smallest value shown it is an upper
    // bound, not the fee (0.001 TOVC at $0.50 is $0.0005, not $0.1).
    void feeInFiat_data()
    {
        QTest::addColumn<double>("price");   // of TOVC; negative: no price row
        QTest::addColumn<QString>("line");
        QTest::newRow("below the smallest shown") << 0.5 << u"< $ 0.1"_s;
        QTest::newRow("above it") << 250.0 << u"$ 0.2"_s;
        QTest::newRow("exactly it") << 100.0 << u"$ 0.1"_s;
        QTest::newRow("no price") << -1.0 << u"$ 0.0"_s;
    }

    void feeInFiat()
    {
        QFETCH(double, price);
        QFETCH(QString, line);
        if (price >= 0) {
            InstancePriceDatum tovc;
            tovc.coinName = u"TOVC"_s;
            tovc.coinPrice = price;
            GlobalLists::setAllInstancePriceList({tovc});
        }
        SendController *send = w.openSend();
        QVERIFY(send);
        QCOMPARE(send->feeText(), u"0.001"_s);
        QCOMPARE(send->feeFiatLine(), line);
    }
};

QTEST_GUILESS_MAIN(tst_SendForm)
#include "tst_send_form.moc"
