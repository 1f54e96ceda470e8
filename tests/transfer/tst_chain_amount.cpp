/*
 * Reads amounts from text and compares what is shown of them. The table pairs each text, or none,
 * with what assetText makes of the amount that read returned, so a text that was refused is seen
 * by its "--". fiat() does the same for a value at a given rate.
 */
#include "transfer/chain_amount.h"

#include <QTest>

using namespace Qt::StringLiterals;

// An amount a service writes, read only as one the chain can hold; what a
// screen shows of it.
class tst_ChainAmount : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("shown");   // assetText of what was read
        QTest::newRow("plain") << std::optional(u"7.25"_s) << u"7.2500"_s;
        // Cut after four decimals, not rounded: rounding would show 1.1235.
        QTest::newRow("nine decimals") << std::optional(u"1.123456789"_s) << u"1.1234"_s;
        QTest::newRow("zero") << std::optional(u"0"_s) << u"0.0000"_s;
        QTest::newRow("blanks around") << std::optional(u" 3.5 "_s) << u"3.5000"_s;
        QTest::newRow("exponent") << std::optional(u"1.5e3"_s) << u"1500.0000"_s;
        // No text at all counts 0, while the empty text further down is unreadable.
        QTest::newRow("absent counts 0") << std::optional<QString>() << u"0.0000"_s;
        // In units of the ninth decimal this is 9223372036854775807, the largest signed 64-bit
        // number; the next row is one more and does not fit.
        QTest::newRow("the most units") << std::optional(u"9223372036.854775807"_s) << u"9223372036.8547"_s;
        QTest::newRow("one unit past the most") << std::optional(u"9223372036.854775808"_s) << u"--"_s;
        QTest::newRow("decimal comma") << std::optional(u"1,500000000"_s) << u"--"_s;
        QTest::newRow("words") << std::optional(u"one and a half"_s) << u"--"_s;
        QTest::newRow("empty") << std::optional(QString()) << u"--"_s;
        QTest::newRow("negative") << std::optional(u"-3"_s) << u"--"_s;
        QTest::newRow("finer than the base unit") << std::optional(u"0.0000000001"_s) << u"--"_s;
        QTest::newRow("400 digits") << std::optional(QString(400, u'9')) << u"--"_s;
        QTest::newRow("infinity") << std::optional(u"inf"_s) << u"--"_s;
    }

    void read()
    {
        QFETCH(std::optional<QString>, text);
        QTEST(ChainAmount::assetText(ChainAmount::read(text)), "shown");
    }

    void fiat()
    {
        // 7.25 at a rate of 2 gives 14.50, with two decimals here.
        QCOMPARE(ChainAmount::fiatText(ChainAmount::read(u"7.25"_s), 2.0), u"14.50"_s);
        QCOMPARE(ChainAmount::fiatText(ChainAmount::read(u"7,25"_s), 2.0), u"--"_s);
    }
};

QTEST_GUILESS_MAIN(tst_ChainAmount)
#include "tst_chain_amount.moc"
