// The free-lock form ("/lockPosition") on its route against the local chain:
// what it loads, how it reads the amount and the menus in every language,
// the checks of its confirm step, and a lock made in each language as the
// chain receives and keeps it.

#include "lock_fixture.h"

#include "app/translator.h"
#include "pages/lock_position/lock_history_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "support/answer_watch.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kCoin = LockFixture::kCoin;
const QString kBalancePath = u"/api/v1/getUsedTokenBalanceDetail"_s;

}

class tst_LockPosition : public QObject
{
    Q_OBJECT

    LockFixture m_app;

    LockPositionController *openForm()
    {
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        if (!form || !QTest::qWaitFor([&] { return form->isGasLoaded() && form->isBalanceLoaded(); }, 10000))
            return nullptr;
        return form;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        Translator::instance().install(1);
        m_app.f.chain.clearFaults();
        m_app.f.chain.clearRequests();
        m_app.f.notifier.toasts.clear();
        m_app.f.passwordEntries.clear();
        m_app.newWallet(25 * kCoin + kCoin / 4);
    }

    void cleanupTestCase() { Translator::instance().install(1); }

    // Opening reads the instance's fee and the wallet's TOVC there.
    void opensWithFeeAndBalance()
    {
        auto *form = openForm();
        QVERIFY(form);
        QCOMPARE(form->gasText(), u"0.001000000 TOVC"_s);
        QCOMPARE(form->gasAmountText(), u"0.001 TOVC"_s);
        QCOMPARE(form->balanceText(), u"25.2500"_s);
        QCOMPARE(form->walletAddress(), m_app.wallet.walletAddress);
        QCOMPARE(form->selectedLockDay(), 30);
        QCOMPARE(form->selectedUnlockPrice(), 20);
    }

    // A failed fee leaves its placeholder; the balance still comes.
    void feeFailureKeepsThePlaceholder()
    {
        m_app.f.chain.fault(u"tx.getGas"_s, u"http500"_s);
        AnswerWatch answers;
        auto *form = m_app.f.openRoute<LockPositionController>(u"/lockPosition"_s);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded(), 10000);
        QVERIFY(answers.waitFor(u"tx.getGas"_s));   // the failure is in
        QVERIFY(!form->isGasLoaded());
        QCOMPARE(form->gasPriceText(), u"0.0"_s);
    }

    // A balance the explorer writes in a form the wallet cannot read (a
    // decimal comma) is unknown on the form, whether it came when the form
    // opened or with the road's own read: never a true zero, and a lock is
    // refused for that reason, not for a balance too small.
    void unreadableBalanceShowsUnknown_data()
    {
        QTest::addColumn<bool>("onOpening");
        QTest::newRow("on opening") << true;
        QTest::newRow("the road's read") << false;
    }

    void unreadableBalanceShowsUnknown()
    {
        QFETCH(bool, onOpening);
        if (onOpening)
            m_app.f.chain.fault(kBalancePath, u"decimalComma"_s);
        auto *form = openForm();
        QVERIFY(form);
        form->setAmount(u"12"_s);
        const QStringList refused{LockFixture::text("balance_unreadable")};
        if (onOpening) {
            QCOMPARE(form->balanceText(), u"--"_s);
            QVERIFY(!form->confirmAction());
            QCOMPARE(m_app.f.notifier.toasts, refused);
            return;
        }
        QCOMPARE(form->balanceText(), u"25.2500"_s);
        QVERIFY(form->confirmAction());
        m_app.f.chain.fault(kBalancePath, u"decimalComma"_s);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.f.notifier.toasts, refused, 20000);
        QCOMPARE(form->balanceText(), u"--"_s);
        QVERIFY(m_app.broadcastBodies().isEmpty());
    }

    // The field keeps what reads as an amount from its start and says under
    // it why an amount cannot be locked; the confirm step refuses it with
    // the hint.
    void amountFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("error");   // the key under the field; empty: none
        QTest::addColumn<bool>("confirms");
        QTest::newRow("whole") << "12" << "12" << "" << true;
        QTest::newRow("trailing point") << "12." << "12." << "" << true;
        QTest::newRow("decimals") << "12.5" << "12.5" << "" << true;
        QTest::newRow("leading point") << ".5" << "" << "" << false;
        QTest::newRow("second point") << "1.2.3" << "1.2" << "" << true;
        QTest::newRow("letters after") << "7abc" << "7" << "" << true;
        QTest::newRow("zero") << "0" << "0" << "send_amount_invalid" << false;
        QTest::newRow("zero point zero") << "0.0" << "0.0" << "send_amount_invalid" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
        QTest::newRow("one base unit") << "0.000000001" << "0.000000001" << "" << true;
        // Above 0 as a number, but 0 base units: it would lock nothing.
        QTest::newRow("below the base unit") << "0.0000000001" << "0.0000000001" << "send_amount_invalid" << false;
        QTest::newRow("ten decimals") << "1.1234567891" << "1.1234567891" << "send_amount_invalid" << false;
        QTest::newRow("65 digits") << u"1"_s + QString(64, u'0') << u"1"_s + QString(64, u'0')
                                   << "amount_too_many_digits" << false;
    }

    void amountFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, error);
        QFETCH(bool, confirms);
        auto *form = openForm();
        QVERIFY(form);
        QSignalSpy replaced(form, &LockPositionController::amountReplaced);
        form->setAmount(typed);
        QCOMPARE(form->amountText(), kept);
        QCOMPARE(replaced.count(), kept == typed ? 0 : 1);
        QCOMPARE(form->amountErrorKey(), error);
        QCOMPARE(form->confirmAction(), confirms);
        // The toast gives the field's reason; the hint only when nothing was typed.
        const QStringList toast{LockFixture::text(error.isEmpty() ? "lock_position_amount_hint" : qPrintable(error))};
        QCOMPARE(m_app.f.notifier.toasts, confirms ? QStringList() : toast);
    }

    // The sheet shows the amount that is signed, digit for digit.
    void sheetShowsTheExactAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing point") << "12." << "12.0000 TOVC";
        QTest::newRow("one base unit") << "0.000000001" << "0.000000001 TOVC";
        QTest::newRow("beyond a double") << "123456789.123456789" << "123456789.123456789 TOVC";
    }

    void sheetShowsTheExactAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto *form = openForm();
        QVERIFY(form);
        form->setAmount(typed);
        QCOMPARE(form->sheetAmountText(), shown);
    }

    // An amount the confirm step refuses (or the balance the form shows
    // cannot cover with the fee) is refused before the sheet opens, and
    // again by the sheet's confirm, before anyone is asked for a password:
    // nothing is signed.
    void refusedBeforeThePassword_data()
    {
        QTest::addColumn<qint64>("funded");   // TOVC on the free-lock instance
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        const qint64 held = 25 * kCoin + kCoin / 4;
        QTest::newRow("below the base unit") << held << "0.0000000001" << "send_amount_invalid";
        QTest::newRow("zero") << held << "0" << "send_amount_invalid";
        QTest::newRow("nothing") << held << "" << "lock_position_amount_hint";
        QTest::newRow("above the balance") << held << "26" << "tovc_not_enough";
        QTest::newRow("the whole balance, nothing left for the fee") << held << "25.25" << "tovc_not_enough";
        QTest::newRow("an empty balance") << qint64(0) << "1" << "tovc_not_enough";
    }

    void refusedBeforeThePassword()
    {
        QFETCH(qint64, funded);
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        if (funded != 25 * kCoin + kCoin / 4)
            m_app.newWallet(funded);
        auto *form = openForm();
        QVERIFY(form);
        form->setAmount(typed);
        m_app.f.chain.clearRequests();
        m_app.f.passwordPrompts = 0;
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        QVERIFY(!form->confirmAction());   // no sheet
        QCOMPARE(m_app.f.notifier.toasts, QStringList{LockFixture::text(qPrintable(toast))});
        m_app.f.notifier.toasts.clear();
        form->submitAction();
        QCOMPARE(m_app.f.notifier.toasts, QStringList{LockFixture::text(qPrintable(toast))});
        QVERIFY(m_app.f.passwordPrompts == 0 && m_app.broadcastBodies().isEmpty());
        QCOMPARE(m_app.current(), u"/lockPosition"_s);
    }

    // The menus' texts in every language give the period's days and the
    // price; the sheet's context follows.
    void menusInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("periodKey");
        QTest::addColumn<int>("days");
        const QList<std::pair<int, const char *>> languages{
            {1, "en"}, {2, "zh-CN"}, {3, "zh-HK"}, {4, "ja"}, {5, "ko"}};
        for (const auto &[language, name] : languages) {
            QTest::addRow("%s 90 days", name) << language << "unlock_period_item2" << 90;
            QTest::addRow("%s 3600 days", name) << language << "unlock_period_item7" << 3600;
        }
    }

    void menusInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, periodKey);
        QFETCH(int, days);
        Translator::instance().install(language);
        auto *form = openForm();
        QVERIFY(form);
        form->changeDay(Translator::instance().translate(periodKey));
        form->changeUsd(Translator::instance().translate(u"unlock_price_item6"_s));
        QCOMPARE(form->selectedLockDay(), days);
        QCOMPARE(form->selectedUnlockPrice(), 500);
        QCOMPARE(form->displayContext(),
                 uR"({"instanceType": "Core", "eventType": "DAO_FREELOCK", "referrerInstance": 18, "referrerTx": , )"
                 uR"("crossToInstance": 18, "address": "%1", "data": {"lockDay": %2, "lockTovcPrice": 500}, )"
                 uR"("txMark": {"clientName": "", "osName": ""}})"_s.arg(m_app.wallet.walletAddress).arg(days));
        form->changeDay(QString());   // an empty choice changes nothing
        QCOMPARE(form->selectedLockDay(), days);
    }

    void periodsAreSevenDistinctTexts()
    {
        QStringList texts;
        for (const QString &key : LockPositionController::periodKeys())
            texts << Translator::instance().translate(key);
        QCOMPARE(texts.size(), 7);
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 7);
        QCOMPARE(texts.at(5), u"1800 days (5 years)"_s);
    }

    // A lock made in each language reaches the chain with its period and
    // price, leaves one lock record, and the lock lists open after the
    // result page; the form then reads its fee and balance again.
    void lockInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language)
            QTest::addRow("language %d", language) << language;
    }

    void lockInEveryLanguage()
    {
        QFETCH(int, language);
        Translator::instance().install(language);
        auto *form = openForm();
        QVERIFY(form);
        form->changeDay(Translator::instance().translate(u"unlock_period_item2"_s));
        form->changeUsd(Translator::instance().translate(u"unlock_price_item3"_s));
        form->setAmount(u"12."_s);
        QVERIFY(form->confirmAction());
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        // The road's end, then where it led: a wrong route fails at once.
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.f.busy.isBusy() && m_app.current() != u"/lockPosition"_s, 20000);
        QCOMPARE(m_app.current(), u"/successSend"_s);

        const QList<Json> bodies = m_app.broadcastBodies();
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(QString::fromStdString(bodies.first().value("value", Json()).dump()), QString::number(12 * kCoin));
        QCOMPARE(bodies.first().value("instance", 0), 18);
        const Json context = LockFixture::contextOf(bodies.first());
        QCOMPARE(QString::fromStdString(context.value("eventType", std::string())), u"DAO_FREELOCK"_s);
        QCOMPARE(QString::fromStdString(context.value("instanceType", std::string())), u"Core"_s);
        QCOMPARE(QString::fromStdString(context["data"].dump()),
                 uR"({"address":"%1","lockTovcPrice":50,"lockDay":90})"_s.arg(m_app.wallet.walletAddress));
        const auto kept = m_app.records(7);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().instanceName, u"FreeLock"_s);
        QCOMPARE(kept.first().instanceId, qint64(18));
        QCOMPARE(kept.first().hash, QString::fromStdString(bodies.first().value("hash", std::string())));

        // The chain keeps the lock once settled: 12 TOVC and the fee left the balance.
        m_app.settle();
        QCOMPARE(m_app.balance(), 25 * kCoin + kCoin / 4 - 12 * kCoin - LockFixture::kGas);

        m_app.f.chain.clearRequests();
        m_app.top<SuccessSendController>()->continueAction();
        // The result page closes onto the form, whose follow-up opens the next page.
        QTRY_VERIFY_WITH_TIMEOUT(m_app.current() != u"/successSend"_s && m_app.current() != u"/lockPosition"_s, 10000);
        QCOMPARE(m_app.current(), u"/lockHistory"_s);
        auto *history = m_app.top<LockHistoryController>();
        QVERIFY(history);
        QTRY_COMPARE_WITH_TIMEOUT(history->myLocks()->locks().size(), qsizetype(1), 10000);
        QCOMPARE(history->myLocks()->locks().first().lockDay.value_or(0), qint64(90));
        QCOMPARE(history->myLocks()->locks().first().lockTovcPrice.value_or(0.0), 50.0);
        // The form under the lists read its fee and balance again.
        QTRY_COMPARE_WITH_TIMEOUT(form->balanceText(), u"13.2490"_s, 10000);
        QVERIFY(form->amountText() == u"12."_s && form->selectedLockDay() == 90);
    }
};

QTEST_MAIN(tst_LockPosition)
#include "tst_lock_position.moc"
