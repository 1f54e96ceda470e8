#include "core/amount.h"
#include "core/core_error.h"

#include <QTest>

#include <limits>

class tst_Amount : public QObject
{
    Q_OBJECT

private slots:
    void unit()
    {
        QCOMPARE(UnitExtension::factor(Unit::TOVC), 1000000000);
        QCOMPARE(UnitExtension::name(Unit::TOVC), QString("Unit.TOVC"));
    }

    void integerAmounts_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("units");
        QTest::newRow("1") << qint64(1) << QString("1000000000");
        QTest::newRow("0") << qint64(0) << QString("0");
        QTest::newRow("-3") << qint64(-3) << QString("-3000000000");
        QTest::newRow("beyond 64 bits") << std::numeric_limits<qint64>::max() << QString("9223372036854775807000000000");
    }

    void integerAmounts()
    {
        QFETCH(qint64, number);
        QFETCH(QString, units);
        QCOMPARE(Amount::of(number).toBigInteger().toString(), units);
    }

    // Reals go through their shortest decimal text, so no binary error
    // reaches the base units.
    void realAmounts_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("units");
        QTest::newRow("1.5") << 1.5 << QString("1500000000");
        QTest::newRow("truncated toward zero") << 0.0000000015 << QString("1");
        QTest::newRow("negative truncated toward zero") << -0.0000000015 << QString("-1");
        QTest::newRow("1.001") << 1.001 << QString("1001000000");
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QString("300000000");
        QTest::newRow("0.29") << 0.29 << QString("290000000");
        QTest::newRow("1.1") << 1.1 << QString("1100000000");
        QTest::newRow("below one unit") << 1e-10 << QString("0");
        QTest::newRow("1e21") << 1e21 << QString("1000000000000000000000000000000");
    }

    void realAmounts()
    {
        QFETCH(double, number);
        QFETCH(QString, units);
        QCOMPARE(Amount::of(number).toBigInteger().toString(), units);
    }

    void nonFiniteRealsAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(CoreError, Amount::of(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(CoreError, Amount::of(std::numeric_limits<double>::infinity()));
    }

    void toDouble()
    {
        QCOMPARE(Amount::of(qint64(1500000000)).toDouble(), 1.5);
        QCOMPARE(Amount::of(1).toDouble(), 1e-9);
        QCOMPARE(Amount::of(qint64(123456789)).toDouble(), 0.123456789);
    }

    void muvoByIndexId_data()
    {
        QTest::addColumn<qint64>("indexId");
        QTest::addColumn<QString>("units");
        QTest::newRow("1") << qint64(1) << QString("3000000000");
        QTest::newRow("1000") << qint64(1000) << QString("3000000000");
        QTest::newRow("1001") << qint64(1001) << QString("2000000000");
        QTest::newRow("3000") << qint64(3000) << QString("2000000000");
        QTest::newRow("3001") << qint64(3001) << QString("1000000000");
        QTest::newRow("10000") << qint64(10000) << QString("1000000000");
        QTest::newRow("10001") << qint64(10001) << QString("500000000");
        QTest::newRow("30001") << qint64(30001) << QString("100000000");
        QTest::newRow("100000") << qint64(100000) << QString("100000000");
        QTest::newRow("100001") << qint64(100001) << QString("50000000");
        QTest::newRow("0") << qint64(0) << QString("50000000");
        QTest::newRow("-5") << qint64(-5) << QString("50000000");
    }

    void muvoByIndexId()
    {
        QFETCH(qint64, indexId);
        QFETCH(QString, units);
        QCOMPARE(ConvertUtil::getMuvoByIndexId(indexId).toString(), units);
    }

    void convertToTovc_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("units");
        QTest::newRow("one unit") << QString("0.000000001") << QString("1") << QString("1");
        QTest::newRow("fraction kept") << QString("1.2345678919") << QString("1234567891.9") << QString("1234567891");
        QTest::newRow("1.001") << QString("1.001") << QString("1001000000") << QString("1001000000");
        QTest::newRow("negative") << QString("-0.0000000019") << QString("-1.9") << QString("-1");
        QTest::newRow("exponent") << QString("2.5e-3") << QString("2500000") << QString("2500000");
        QTest::newRow("huge") << QString("123456789012345678901234567890") << QString("123456789012345678901234567890000000000")
                              << QString("123456789012345678901234567890000000000");
    }

    void convertToTovc()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, product);
        QFETCH(QString, units);
        const Decimal result = GasFeeUtil::convertToTovcByDecimal(*Decimal::parse(decimal));
        QCOMPARE(result.toString(), product);
        QCOMPARE(result.integerPart().toString(), units);
    }

    void decimalParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value"); // empty: refused
        QTest::newRow("integer") << QString("42") << QString("42");
        QTest::newRow("trailing zeros") << QString("1.2500") << QString("1.25");
        QTest::newRow("leading point") << QString(".5") << QString("0.5");
        QTest::newRow("trailing point") << QString("5.") << QString("5");
        QTest::newRow("negative") << QString("-0.001") << QString("-0.001");
        QTest::newRow("exponent") << QString("1.5E+3") << QString("1500");
        QTest::newRow("negative exponent") << QString("1e-9") << QString("0.000000001");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("point only") << QString(".") << QString();
        QTest::newRow("sign only") << QString("-") << QString();
        QTest::newRow("plus sign") << QString("+1") << QString();
        QTest::newRow("space") << QString(" 1") << QString();
        QTest::newRow("grouping") << QString("1,000") << QString();
        QTest::newRow("two points") << QString("1.2.3") << QString();
        QTest::newRow("bare exponent") << QString("1e") << QString();
        QTest::newRow("huge exponent") << QString("1e99999") << QString();
        QTest::newRow("letters") << QString("NaN") << QString();
    }

    void decimalParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        const std::optional<Decimal> parsed = Decimal::parse(text);
        QCOMPARE(parsed.has_value(), !value.isEmpty());
        if (parsed)
            QCOMPARE(parsed->toString(), value);
    }

    void decimalArithmetic()
    {
        const Decimal a = *Decimal::parse("0.1");
        const Decimal b = *Decimal::parse("0.2");
        QCOMPARE((a + b).toString(), QString("0.3"));
        QCOMPARE((a - b).toString(), QString("-0.1"));
        QCOMPARE((a * b).toString(), QString("0.02"));
        QVERIFY(a + b == *Decimal::parse("0.30"));
        QVERIFY(a < b);
        QVERIFY(*Decimal::parse("-1") < a);
        QCOMPARE(Decimal::fromDouble(0.1).toString(), QString("0.1"));
    }

    void bigIntegers()
    {
        QVERIFY(!BigInteger::fromString(QString()));
        QVERIFY(!BigInteger::fromString(QString("1.0")));
        QVERIFY(!BigInteger::fromString(QString("-")));
        const BigInteger big = *BigInteger::fromString(QString("-98765432109876543210"));
        QCOMPARE(big.toString(), QString("-98765432109876543210"));
        QVERIFY(!big.toInt64());
        QCOMPARE(BigInteger(std::numeric_limits<qint64>::min()).toInt64(), std::numeric_limits<qint64>::min());
        QCOMPARE(BigInteger(std::numeric_limits<qint64>::min()).toString(), QString("-9223372036854775808"));
        BigInteger remainder;
        QCOMPARE(BigInteger(-7).quotient(2, &remainder).toString(), QString("-3"));
        QCOMPARE(remainder.toString(), QString("-1"));
        QVERIFY_THROWS_EXCEPTION(CoreError, BigInteger(1).quotient(0));
    }
};

QTEST_GUILESS_MAIN(tst_Amount)
#include "tst_amount.moc"
