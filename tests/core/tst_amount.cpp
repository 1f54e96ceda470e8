/*
 * Checks the number layers of the core one against another: BigInteger for whole numbers, Decimal
 * for an integer with a decimal scale, and Amount, ConvertUtil and GasFeeUtil on top of them with
 * a factor of 10^9. The tables cover exact scaling, truncation toward zero, the digit bound on
 * parsed text, and conversion to and from double at the ends of its range. Qt Test runs a slot
 * once for each row that the slot of the same name ending in _data adds, so the two must agree on
 * column names and types. Most results are compared as text, which shows digits a double would
 * round away.
 */
#include "core/amount.h"
#include "core/core_error.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Decimal)

class tst_Amount : public QObject
{
    Q_OBJECT

private slots:
    void unit()
    {
        QCOMPARE(UnitExtension::factor(Unit::TOVC), 1000000000);
        QCOMPARE(UnitExtension::name(Unit::TOVC), QString("Unit.TOVC"));
    }

    // toBigInteger multiplies the number given to Amount::of by 10^9, so 1 becomes 1000000000. The
    // last row starts from the largest qint64, whose product has 28 digits, so the multiplication
    // must not pass through 64-bit arithmetic.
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
        // 0.0000000015 times 10^9 is 1.5, and the fraction is dropped rather than rounded, leaving
        // 1. The next row fixes the direction: -1.5 becomes -1, where a floor would give -2.
        QTest::newRow("truncated toward zero") << 0.0000000015 << QString("1");
        QTest::newRow("negative truncated toward zero") << -0.0000000015 << QString("-1");
        QTest::newRow("1.001") << 1.001 << QString("1001000000");
        // The double sum is 0.30000000000000004, so its decimal text scales to 300000000.00000004,
        // and the cut to a whole number removes the stray tail.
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

    // NaN and infinity have no decimal text to scale, so Amount::of throws for them instead of
    // returning an amount.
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

    // The result falls in steps as the index grows, and the upper end of a step belongs to it:
    // 1000 still gives 3000000000, while 1001 gives 2000000000. Rows sit on both sides of most
    // steps to catch a comparison that is off by one. Zero and negative indexes get the same
    // 50000000 as those above 100000, not the value of the first step.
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

    // The product column is the exact decimal after multiplying by 10^9, and the units column is
    // its whole part. For 1.2345678919 these are 1234567891.9 and 1234567891: the conversion
    // itself keeps the fraction, and a caller that needs whole units must take integerPart, which
    // cuts toward zero.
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
        // The optional is dereferenced without a check, so each decimal in the table must be text
        // that Decimal::parse accepts.
        const Decimal result = GasFeeUtil::convertToTovcByDecimal(*Decimal::parse(decimal));
        QCOMPARE(result.toString(), product);
        QCOMPARE(result.integerPart().toString(), units);
    }

    // An empty value column marks a text that must be refused, which works because no accepted
    // number prints as empty text. The error column then tells a wrong form from a number that is
    // well formed but too long.
    void decimalParsing_data()
    {
        using Error = Decimal::ParseError;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value"); // empty: refused
        QTest::addColumn<Decimal::ParseError>("error");
        const QString digits64 = "1" + QString(63, '0');
        QTest::newRow("integer") << QString("42") << QString("42") << Error::None;
        QTest::newRow("trailing zeros") << QString("1.2500") << QString("1.25") << Error::None;
        QTest::newRow("leading point") << QString(".5") << QString("0.5") << Error::None;
        QTest::newRow("trailing point") << QString("5.") << QString("5") << Error::None;
        QTest::newRow("negative") << QString("-0.001") << QString("-0.001") << Error::None;
        // Zero has a single form: the sign and the surplus zeros are gone after parsing.
        QTest::newRow("zero with zeros") << QString("-000.000") << QString("0") << Error::None;
        QTest::newRow("exponent") << QString("1.5E+3") << QString("1500") << Error::None;
        QTest::newRow("negative exponent") << QString("1e-9") << QString("0.000000001") << Error::None;
        QTest::newRow("empty") << QString() << QString() << Error::Malformed;
        QTest::newRow("point only") << QString(".") << QString() << Error::Malformed;
        QTest::newRow("sign only") << QString("-") << QString() << Error::Malformed;
        QTest::newRow("plus sign") << QString("+1") << QString() << Error::Malformed;
        QTest::newRow("space") << QString(" 1") << QString() << Error::Malformed;
        QTest::newRow("grouping") << QString("1,000") << QString() << Error::Malformed;
        QTest::newRow("two points") << QString("1.2.3") << QString() << Error::Malformed;
        QTest::newRow("bare exponent") << QString("1e") << QString() << Error::Malformed;
        // An exponent this large is reported as Malformed, whereas 1e309 further down is
        // TooManyDigits, so callers that show the reason will see different errors for the two.
        QTest::newRow("huge exponent") << QString("1e99999") << QString() << Error::Malformed;
        QTest::newRow("letters") << QString("NaN") << QString() << Error::Malformed;

        // The digit bound, in the text and in the value written out.
        QTest::newRow("64 digits") << digits64 << digits64 << Error::None;
        QTest::newRow("65 digits") << digits64 + "0" << QString() << Error::TooManyDigits;
        QTest::newRow("64 digits around the point") << "1." + QString(62, '0') + "1" << "1." + QString(62, '0') + "1"
                                                    << Error::None;
        // The bound counts digits as written, before trailing zeros are removed: one digit plus 64
        // zeros makes 65, although the value is just 1.
        QTest::newRow("65 written, 1 worth") << "1." + QString(64, '0') << QString() << Error::TooManyDigits;
        // The zero before the point does not count, so 63 zeros and a 1 make exactly 64 digits.
        QTest::newRow("64 decimals below 1") << "0." + QString(63, '0') + "1" << "0." + QString(63, '0') + "1"
                                             << Error::None;
        QTest::newRow("leading zeros are padding") << QString(100, '0') + "12.5" << "12.5" << Error::None;
        QTest::newRow("100,000 zeros after the point") << "1." + QString(100000, '0') << QString()
                                                       << Error::TooManyDigits;
        QTest::newRow("4,000,000 digits") << QString(4000000, '7') << QString() << Error::TooManyDigits;
        // The form is judged over the whole text even when the digits are already too many, so the
        // stray letter decides the error.
        QTest::newRow("long and malformed") << QString(100000, '7') + "x" << QString() << Error::Malformed;
        // An exponent counts by the digits it would write out: 1e63 is a 1 with 63 zeros, 64
        // digits in all, and 1e64 is one too many. Below 1 the decimals count, so 0.5e-64, which
        // is 5e-65, needs 65 and is refused.
        QTest::newRow("1e63: 64 digits") << QString("1e63") << digits64 << Error::None;
        QTest::newRow("1e64: 65 digits") << QString("1e64") << QString() << Error::TooManyDigits;
        QTest::newRow("1e309") << QString("1e309") << QString() << Error::TooManyDigits;
        QTest::newRow("1e-64: 64 decimals") << QString("1e-64") << "0." + QString(63, '0') + "1" << Error::None;
        QTest::newRow("1e-65") << QString("1e-65") << QString() << Error::TooManyDigits;
        QTest::newRow("0.5e-64") << QString("0.5e-64") << QString() << Error::TooManyDigits;
    }

    void decimalParsing()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(Decimal::ParseError, error);
        // Starts as Malformed so that the rows expecting None pass only if parse writes to the
        // error on success too.
        Decimal::ParseError why = Decimal::ParseError::Malformed;
        const std::optional<Decimal> parsed = Decimal::parse(text, &why);
        QCOMPARE(parsed.has_value(), !value.isEmpty());
        QCOMPARE(why, error);
        if (parsed)
            QCOMPARE(parsed->toString(), value);
    }

    // Every finite double converts exactly, beyond the bound of typed text.
    void doublesBeyondTheDigitBound_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("wholeDigits");
        QTest::newRow("largest") << std::numeric_limits<double>::max() << 309;
        QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min() << 0;
        QTest::newRow("1e100") << 1e100 << 101;
    }

    void doublesBeyondTheDigitBound()
    {
        QFETCH(double, value);
        QFETCH(int, wholeDigits);
        const Decimal exact = Decimal::fromDouble(value);
        QCOMPARE(exact.toDouble(), value);
        // Zero prints as one character, "0", so it is mapped to a count of 0; the smallest double
        // has no whole digits.
        QCOMPARE(exact.integerPart().isZero() ? 0 : int(exact.integerPart().toString().size()), wholeDigits);
    }

    // Decimal(n, s) stands for n divided by 10^s. Values too large for a double become infinity
    // with their sign, and values too small become zero; neither throws. The row in tenths is
    // -(10^310 + 1) / 10, just beyond -1e309, and checks that the scale is not lost on the way to
    // infinity.
    void toDoubleOutOfRange_data()
    {
        QTest::addColumn<Decimal>("number");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("1e309") << Decimal(BigInteger::pow10(309), 0) << inf;
        QTest::newRow("-1e309") << Decimal(-BigInteger::pow10(309), 0) << -inf;
        QTest::newRow("400 nines") << Decimal(BigInteger::pow10(400) - 1, 0) << inf;
        QTest::newRow("-1e309 in tenths") << Decimal(-BigInteger::pow10(310) - 1, 1) << -inf;
        QTest::newRow("1e-400") << Decimal(1, 400) << 0.0;
        QTest::newRow("largest double") << Decimal::fromDouble(std::numeric_limits<double>::max())
                                        << std::numeric_limits<double>::max();
        QTest::newRow("1e-9") << Decimal(1, 9) << 1e-9;
    }

    void toDoubleOutOfRange()
    {
        QFETCH(Decimal, number);
        QFETCH(double, expected);
        const double value = number.toDouble();
        QCOMPARE(value, expected);
        // Positive and negative zero compare equal, so the sign bit is checked separately; this
        // matters for 1e-400.
        QCOMPARE(std::signbit(value), number.isNegative());
        QCOMPARE(Amount::of(number.movePoint(9)).toDouble(), expected);
    }

    // Trailing zeros go in a few divisions, however many there are.
    void normalisesLongZeroRuns()
    {
        // 10^200000 with scale 200000 is exactly 1, so all 200000 zeros must go and the scale must
        // end at 0. Equality with Decimal(1) relies on this common form.
        const Decimal one(BigInteger::pow10(200000), 200000);
        QVERIFY(one == Decimal(1));
        QCOMPARE(one.scale(), 0);
        const Decimal half(BigInteger(5) * BigInteger::pow10(99999), 100000);
        QCOMPARE(half.toString(), QString("0.5"));
        QCOMPARE(Decimal(BigInteger(120), 5).toString(), QString("0.0012"));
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
        // The magnitude of the smallest qint64 is one more than the largest qint64, so code that
        // negates it in 64 bits would overflow.
        QCOMPARE(BigInteger(std::numeric_limits<qint64>::min()).toInt64(), std::numeric_limits<qint64>::min());
        QCOMPARE(BigInteger(std::numeric_limits<qint64>::min()).toString(), QString("-9223372036854775808"));
        BigInteger remainder;
        // Division cuts toward zero and the remainder takes the sign of the dividend: -3 * 2 + -1
        // = -7. A floor division would give -4 and 1.
        QCOMPARE(BigInteger(-7).quotient(2, &remainder).toString(), QString("-3"));
        QCOMPARE(remainder.toString(), QString("-1"));
        QVERIFY_THROWS_EXCEPTION(CoreError, BigInteger(1).quotient(0));
    }
};

// Runs the slots under QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(tst_Amount)
#include "tst_amount.moc"
