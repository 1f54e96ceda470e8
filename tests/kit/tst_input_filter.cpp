/*
 * Gives InputFilter::apply the text before and after an edit, with the caret after it, and
 * compares the text and caret that come back. The edit itself is not passed, so what was inserted
 * has to follow from the two texts and the caret. A table covers the rules one by one and
 * together; two more tests cover texts over the limit and the object that returns its result as a
 * map.
 */
#include "kit/input_filter.h"

#include <QtTest>

// Filters and the length limit act on what an edit inserted, typed or
// pasted, wherever the caret was.
class TestInputFilter : public QObject
{
    Q_OBJECT

private slots:
    void apply_data()
    {
        // A limit of 0 means no limit and an empty pattern no filter, as the last row shows.
        // Carets count UTF-16 units.
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<QString>("denied");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedCursor");

        const QString sixty(60, QChar('p'));
        const QString fifty(50, QChar('p'));
        QTest::newRow("60 pasted into an empty 50 field keeps 50")
                << 50 << "" << "" << "" << sixty << 60 << fifty << 50;
        QTest::newRow("typing within the limit") << 50 << "" << "" << "abc" << "abcd" << 4 << "abcd" << 4;
        QTest::newRow("typing at the limit is refused") << 5 << "" << "" << "abcde" << "abcdef" << 6 << "abcde" << 5;
        // The six old characters leave 8 - 6 = 2 places, so "XY" stays of "XYZW" and the caret
        // lands at 2 + 2 = 4.
        QTest::newRow("paste in the middle keeps the tail")
                << 8 << "" << "" << "abcdef" << "abXYZWcdef" << 6 << "abXYcdef" << 4;
        // Only "a" and "f" survive the replacement, which leaves 6 - 2 = 4 places for "1234".
        QTest::newRow("replacing a selection frees its room")
                << 6 << "" << "" << "abcdef" << "a1234f" << 5 << "a1234f" << 5;
        // Four characters still exceed the limit of 3, but nothing was inserted, so nothing is
        // cut.
        QTest::newRow("deleting always passes") << 3 << "[0-9]" << "" << "12345" << "1245" << 2 << "1245" << 2;
        // "a2.b3" was inserted after the "1" and shrinks to "2.3", so the caret moves from 6 to 1
        // + 3 = 4.
        QTest::newRow("disallowed characters are dropped from a paste")
                << 0 << "[0-9.]" << "" << "1" << "1a2.b3" << 6 << "12.3" << 4;
        // Cutting first would leave "a1b2" and then only "12".
        QTest::newRow("filters apply before the limit")
                << 4 << "[0-9]" << "" << "" << "a1b2c3d4e5" << 10 << "1234" << 4;
        QTest::newRow("denied characters are dropped") << 0 << "" << "\\s" << "ab" << "ab c d" << 6 << "abcd" << 4;
        // The emoji takes two units and 3 - 2 = 1 is free, so it is dropped whole and the caret
        // returns to 2.
        QTest::newRow("a surrogate pair is never split by the limit")
                << 3 << "" << "" << "ab" << QString::fromUtf8("ab😀") << 4 << "ab" << 2;
        QTest::newRow("no rules: unchanged") << 0 << "" << "" << "x" << "xyz" << 3 << "xyz" << 3;
    }

    void apply()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, allowed);
        QFETCH(QString, denied);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(QString, text);
        QFETCH(int, expectedCursor);

        InputFilter::Rules rules;
        rules.maxLength = maxLength;
        rules.allowed.setPattern(allowed);
        rules.denied.setPattern(denied);
        const InputFilter::Edit edit = InputFilter::apply(before, after, cursor, rules);
        QCOMPARE(edit.text, text);
        QCOMPARE(edit.cursor, expectedCursor);
    }

    // A text that is already longer than the limit (set by code) is kept;
    // typing can only shorten it.
    void textOverTheLimitIsKept()
    {
        InputFilter::Rules rules;
        rules.maxLength = 3;
        // The old text alone overfills the limit, so the room for "g" is none, not a negative
        // count that would eat into the six old characters.
        QCOMPARE(InputFilter::apply(QStringLiteral("abcdef"), QStringLiteral("abcdefg"), 7, rules).text,
                 QStringLiteral("abcdef"));
        QCOMPARE(InputFilter::apply(QStringLiteral("abcdef"), QStringLiteral("abcde"), 5, rules).text,
                 QStringLiteral("abcde"));
    }

    // The same rules reached through an object with properties; the result's keys are "text" and
    // "cursor".
    void qmlFacade()
    {
        InputFilter filter;
        filter.setMaxLength(2);
        const QVariantMap edit = filter.filter(QString(), QStringLiteral("abc"), 3);
        QCOMPARE(edit.value(QStringLiteral("text")).toString(), QStringLiteral("ab"));
        QCOMPARE(edit.value(QStringLiteral("cursor")).toInt(), 2);
    }
};

QTEST_APPLESS_MAIN(TestInputFilter)

#include "tst_input_filter.moc"
