/*
 * Checks the texts shown for numbers, durations and times. Most tests are tables: a _data function
 * fills the rows and the function of the same name runs once per row. Amounts are cut toward zero
 * rather than rounded, except in toAssetDetail, and values that are not finite read "--". Language
 * 1 is installed first because the unit texts come from the process-wide translator, and the
 * timestamp rows depend on the time zone the test is run in.
 */
#include "app/double_extension.h"
#include "app/number_text.h"
#include "app/string_res.h"
#include "app/time_util.h"
#include "app/translator.h"
#include "ui/common_utils.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}

class tst_NumberTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Translator::instance().install(1); }   // en_US

    // Fixed notation runs from 0.000001 up to, but not including, 1e21, and whole numbers in it
    // end in ".0". Outside that range the text has an exponent and gets no added ".0", as in
    // "1e-7".
    void realText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integral keeps a point") << 1.0 << "1.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("plain") << 7.1 << "7.1";
        QTest::newRow("negative") << -0.5 << "-0.5";
        QTest::newRow("small stays fixed") << 0.0001 << "0.0001";
        QTest::newRow("smallest fixed") << 0.000001 << "0.000001";
        QTest::newRow("below 1e-6 is an exponent") << 1e-7 << "1e-7";
        QTest::newRow("exponent with digits") << 1.5e-7 << "1.5e-7";
        QTest::newRow("largest fixed") << 1e20 << "100000000000000000000.0";
        QTest::newRow("from 1e21 an exponent") << 1e21 << "1e+21";
        // The sum is not the double nearest to 0.3, so all 17 digits are needed to read the same
        // value back.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("max") << 1.7976931348623157e308 << "1.7976931348623157e+308";
    }

    void realText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::realText(value), text);
        double back = 0;
        QVERIFY(NumberText::parse(text, &back));
        // QCOMPARE allows doubles a tiny relative difference, so the exact digits are pinned by
        // the text comparison above.
        QCOMPARE(back, value);
    }

    void formatNum_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("pads") << 4 << 1.5 << "1.5000";
        QTest::newRow("cuts") << 4 << 1.23456789 << "1.2345";
        // Rounding would give 1.0000 and show more than there is.
        QTest::newRow("never rounds up") << 4 << 0.99999 << "0.9999";
        // The cut goes toward zero: rounding down would give -2.0001.
        QTest::newRow("negative") << 4 << -2.00001 << "-2.0000";
        QTest::newRow("zero, one decimal") << 1 << 0.0 << "0.0";
        QTest::newRow("fee floor") << 1 << 0.1 << "0.1";
        QTest::newRow("fee value") << 1 << 3.87 << "3.8";
        QTest::newRow("integral") << 2 << 3.0 << "3.00";
        QTest::newRow("binary noise is cut") << 4 << 0.1 + 0.2 << "0.3000";
        QTest::newRow("no decimals: integer part only") << 0 << 3.7 << "3";
        // The shortest text of this value is "1e-7", so the digits to cut have to come from fixed
        // notation.
        QTest::newRow("tiny value has no exponent") << 4 << 1e-7 << "0.0000";
        QTest::newRow("huge value has no exponent") << 2 << 1e21 << "1000000000000000000000.00";
        QTest::newRow("not a number") << 4 << kNaN << "--";
        QTest::newRow("infinite") << 2 << -kInf << "--";
    }

    void formatNum()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CommonUtils::formatNum(decimals, value), text);
    }

    // Works on text: trailing zeros after the point go, but one decimal stays, so "2.000" becomes
    // "2.0" and not "2." or "2".
    void formatNumDetail_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zeros") << "1.500" << "1.5";
        QTest::newRow("one decimal kept") << "2.000" << "2.0";
        // Without a point the zeros are part of the number; stripping them would turn 100 into 1.
        QTest::newRow("no point") << "100" << "100";
        QTest::newRow("zero") << "0.0" << "0.0";
        QTest::newRow("inner zeros kept") << "10.0100" << "10.01";
        QTest::newRow("empty") << "" << "";
    }

    void formatNumDetail()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QCOMPARE(CommonUtils::formatNumDetail(input), text);
    }

    // Four decimals, cut, is the normal form. A value other than zero that is smaller than 0.0001
    // in size would then read as nothing, so it keeps its own decimals.
    void toAsset_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0000";
        QTest::newRow("cut to four") << 12.345678 << "12.3456";
        QTest::newRow("padded") << 1.0 << "1.0000";
        // The threshold itself takes the normal four-decimal form.
        QTest::newRow("at the threshold") << 0.0001 << "0.0001";
        QTest::newRow("just above the threshold") << 0.00012345678 << "0.0001";
        QTest::newRow("below the threshold keeps its decimals") << 0.00005 << "0.00005";
        QTest::newRow("negative below the threshold") << -0.00005 << "-0.00005";
        QTest::newRow("many small decimals") << 0.000012345 << "0.000012345";
        // The value's first digit stands at the 20th decimal, beyond the 18 that are looked at, so
        // the normal zero is shown.
        QTest::newRow("nothing left in 18 decimals") << 1e-20 << "0.0000";
        QTest::newRow("never rounds up") << -12.99999 << "-12.9999";
        QTest::newRow("large, no grouping") << 123456789.123456 << "123456789.1234";
        QTest::newRow("not a number") << kNaN << "--";
    }

    void toAsset()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DoubleExtension::toAsset(value), text);
    }

    // The same scheme as toAsset with two decimals: 1234.567 is cut to 1234.56, while 0.00005 is
    // shown in full instead of as 0.00.
    void toPrice_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("no thousands separator") << 1234.567 << "1234.56";
        QTest::newRow("cut") << 0.015 << "0.01";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.30";
        QTest::newRow("tiny price keeps its decimals") << 0.00005 << "0.00005";
        QTest::newRow("infinite") << kInf << "--";
    }

    void toPrice()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DoubleExtension::toPrice(value), text);
    }

    // Rounds to nine decimals, then drops trailing zeros down to a minimum of four.
    void toAssetDetail_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded to four") << 1.5 << "1.5000";
        QTest::newRow("six decimals") << 1.123456 << "1.123456";
        QTest::newRow("nine decimals") << 1.123456789 << "1.123456789";
        QTest::newRow("zero") << 0.0 << "0.0000";
        // Nine decimals give 2.000000000, and its zeros are trimmed to 2.0000. The next row rounds
        // up to 2.000000001, whose last digit keeps all nine.
        QTest::newRow("rounded down at the tenth") << 2.0000000004 << "2.0000";
        QTest::newRow("rounded up at the tenth") << 2.0000000006 << "2.000000001";
        QTest::newRow("negative") << -1.5 << "-1.5000";
        QTest::newRow("large") << 1234567.1 << "1234567.1000";
        QTest::newRow("not a number") << kNaN << "--";
    }

    void toAssetDetail()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DoubleExtension::toAssetDetail(value), text);
    }

    // The largest fitting unit is shown alone and the rest is dropped: 7260 seconds are 2 hours
    // and 1 minute and read as 2 hours. There is no unit above hours.
    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("unitKey");
        QTest::newRow("an hour") << qint64(3600) << "1" << "str_hours";
        QTest::newRow("hours only, minutes dropped") << qint64(7260) << "2" << "str_hours";
        QTest::newRow("a day stays hours") << qint64(86400) << "24" << "str_hours";
        QTest::newRow("just under an hour") << qint64(3599) << "59" << "str_minutes";
        QTest::newRow("minutes only, seconds dropped") << qint64(90) << "1" << "str_minutes";
        QTest::newRow("seconds") << qint64(59) << "59" << "str_seconds";
        // Zero and negative durations give an empty text, without a unit.
        QTest::newRow("zero") << qint64(0) << "" << "";
        QTest::newRow("negative") << qint64(-30) << "" << "";
    }

    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, count);
        QFETCH(QString, unitKey);
        // The count and unit are joined without a space because the unit text brings its own, as
        // in " hour(s)".
        const QString expected = count.isEmpty() ? QString() : count + Translator::instance().translate(unitKey);
        QCOMPARE(CommonUtils::formatDaysHoursMinutesSeconds(seconds), expected);
    }

    void unitTexts()
    {
        // Pins the wording itself, which the table above takes from the translator and so cannot
        // check.
        QCOMPARE(StringRes::str_hours(), QString(" hour(s)"));
        QCOMPARE(CommonUtils::formatDaysHoursMinutesSeconds(90), QString("1 minute(s)"));
    }

    // The test runs with TZ=JST-9: local time is nine hours ahead of UTC.
    void timestampTexts_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << qint64(0) << "01/01/1970 09:00:00";
        // In UTC this is 11/14/2023 22:13:20; the nine hours carry it into the next day.
        QTest::newRow("zero padded, 24 hours") << qint64(1700000000000) << "11/15/2023 07:13:20";
        QTest::newRow("milliseconds dropped") << qint64(1700000000999) << "11/15/2023 07:13:20";
        QTest::newRow("before the epoch") << qint64(-1000) << "01/01/1970 08:59:59";
        // One millisecond beyond 100,000,000 days from the epoch; past that limit the text is
        // empty on either side.
        QTest::newRow("outside the date range") << qint64(8640000000000001) << "";
        QTest::newRow("outside, negative") << qint64(-8640000000000001) << "";
    }

    void timestampTexts()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TimeUtil::covertTimeStampToStr(ms), text);
    }

    // A service's time reads like the wallet's own; other texts stay.
    void displayTime_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        // Only the layout changes: the clock time stays 22:59:14 and is not shifted by the local
        // zone.
        QTest::newRow("the explorer's form") << "2026-12-14 22:59:14" << "12/14/2026 22:59:14";
        QTest::newRow("with a T") << "2026-12-14T22:59:14" << "12/14/2026 22:59:14";
        QTest::newRow("with milliseconds") << "2026-12-14 22:59:14.250" << "12/14/2026 22:59:14";
        QTest::newRow("already the wallet's") << "12/14/2026 23:00:05" << "12/14/2026 23:00:05";
        QTest::newRow("not a date") << "yesterday" << "yesterday";
        // The shape is right but the day does not exist, so the text comes back as given rather
        // than moved into March.
        QTest::newRow("no such day") << "2026-02-30 10:00:00" << "2026-02-30 10:00:00";
        QTest::newRow("empty") << "" << "";
    }

    void displayTime()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QCOMPARE(TimeUtil::displayTime(given), shown);
    }

    void nowText()
    {
        const QString now = TimeUtils::getNowTimeStr();
        // Checks the shape only, fourteen digits with nothing between them, as the value changes
        // from run to run.
        QVERIFY2(QRegularExpression("^\\d{14}$").match(now).hasMatch(), qPrintable(now));
        // Both sides are milliseconds, so the two clock readings may lie up to five seconds apart.
        QVERIFY(qAbs(CommonUtils::getDateNow() - QDateTime::currentMSecsSinceEpoch()) < 5000);
    }
};

QTEST_GUILESS_MAIN(tst_NumberTexts)
#include "tst_number_texts.moc"
