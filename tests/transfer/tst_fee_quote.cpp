#include "net/apis.h"
#include "net_test_support.h"
#include "support/answer_watch.h"
#include "test_wallets.h"
#include "transfer/fee_quote.h"
#include "transfer/typed_amount.h"

#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;

// The fee of a form against the local chain: each instance of the fixture
// asks its own fee, so which answer a quote holds shows which request won.
class tst_FeeQuote : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;

    static Json instance(qint64 id, const char *symbol, qint64 gas)
    {
        return {{"id", id}, {"symbol", symbol}, {"tokenId", 1}, {"gas", gas}};
    }

    // Waits for the reload's end: true or false when it settled, nothing
    // when it was cancelled.
    static std::optional<bool> settled(QFuture<bool> future)
    {
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 15000) || future.isCanceled())
            return std::nullopt;
        return future.result();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        const Json answer = m_devnet.admin(
                u"/admin/fixture"_s,
                {{"instances", Json::array({instance(1, "TOVC", kGas), instance(7, "ONE", 1),
                                            instance(8, "WHOLE", kCoin), instance(9, "ODD", 123456789),
                                            instance(10, "LARGE", 1500000000), instance(11, "FREE", 0)})}});
        QVERIFY2(!answer.contains("error"), answer.dump().c_str());
    }

    void init() { resetServiceTest(m_devnet); }

    // The fee in base units and in coins, exact: no binary floating point
    // between the chain's units and the text.
    void reload_data()
    {
        QTest::addColumn<qint64>("instance");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("unitsText");
        QTest::addColumn<QString>("nineDecimals");
        QTest::newRow("the native fee") << qint64(1) << kGas << u"0.001"_s << u"0.001000000"_s;
        QTest::newRow("one base unit") << qint64(7) << qint64(1) << u"0.000000001"_s << u"0.000000001"_s;
        QTest::newRow("one whole coin") << qint64(8) << kCoin << u"1.0"_s << u"1.000000000"_s;
        QTest::newRow("every digit") << qint64(9) << qint64(123456789) << u"0.123456789"_s << u"0.123456789"_s;
        QTest::newRow("above a coin") << qint64(10) << qint64(1500000000) << u"1.5"_s << u"1.500000000"_s;
        QTest::newRow("no fee") << qint64(11) << qint64(0) << u"0.0"_s << u"0.000000000"_s;
    }

    void reload()
    {
        QFETCH(qint64, instance);
        QFETCH(qint64, units);
        QFETCH(QString, unitsText);
        QFETCH(QString, nineDecimals);
        QObject owner;
        auto *quote = new FeeQuote(&owner);
        QSignalSpy loaded(quote, &FeeQuote::loadedChanged);
        QCOMPARE(quote->fiatText(), u"$ 0.0"_s);   // before any fee came
        QCOMPARE(settled(quote->reload(instance)), std::optional(true));
        QVERIFY(quote->isLoaded());
        QVERIFY(quote->isKnown());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(quote->units(), units);
        QCOMPARE(quote->unitsText(), unitsText);
        QCOMPARE(TypedAmount::coinText(quote->coins(), 9), nineDecimals);
        // Back to base units, exactly.
        QCOMPARE(TypedAmount::unitsOf(quote->coins()), BigInteger(units));
        QVERIFY(quote->failureText().isEmpty());
    }

    // A reload overtaken by a newer one: its late answer changes nothing
    // and its future is cancelled.
    void lateOlderAnswerDropped()
    {
        QObject owner;
        auto *quote = new FeeQuote(&owner);
        m_devnet.fault(u"tx.getGas"_s, u"delay"_s, {{"delayMs", 500}, {"times", 1}});
        AnswerWatch answers;
        const QFuture<bool> older = quote->reload(9);
        QCOMPARE(settled(quote->reload(8)), std::optional(true));
        QCOMPARE(quote->units(), kCoin);
        QVERIFY(answers.waitFor(u"tx.getGas"_s, 2));
        QVERIFY(older.isCanceled());
        QCOMPARE(quote->units(), kCoin);
        QVERIFY(quote->isLoaded());
    }

    // A failed reload: not loaded, the failure told, the fee known before kept.
    void failure()
    {
        QObject owner;
        auto *quote = new FeeQuote(&owner);
        QCOMPARE(settled(quote->reload(1)), std::optional(true));
        m_devnet.fault(u"tx.getGas"_s, u"http500"_s, {{"times", 1}});
        QSignalSpy failed(quote, &FeeQuote::failed);
        QCOMPARE(settled(quote->reload(1)), std::optional(false));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!quote->isLoaded());
        QVERIFY(quote->isKnown());
        QVERIFY(!quote->failureText().isEmpty());
        QCOMPARE(quote->units(), kGas);
        // The next reload that comes clears the failure.
        QCOMPARE(settled(quote->reload(1)), std::optional(true));
        QVERIFY(quote->failureText().isEmpty());
    }

    // An answer for an owner that is gone reaches nothing.
    void cancelsWithItsOwner()
    {
        auto owner = std::make_unique<QObject>();
        auto *quote = new FeeQuote(owner.get());
        m_devnet.fault(u"tx.getGas"_s, u"delay"_s, {{"delayMs", 300}, {"times", 1}});
        AnswerWatch answers;
        const QFuture<bool> pending = quote->reload(1);
        owner.reset();
        QVERIFY(answers.waitFor(u"tx.getGas"_s, 1));
        QVERIFY(QTest::qWaitFor([&] { return pending.isFinished(); }, 5000));
        QVERIFY(pending.isCanceled());
    }
};

QTEST_GUILESS_MAIN(tst_FeeQuote)
#include "tst_fee_quote.moc"
