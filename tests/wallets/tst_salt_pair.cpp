/*
 * Covers the optional passphrase that is typed twice behind a check box, as a small state machine
 * without a screen. A new pair starts with the box clear, toggle() flips it, and the setters fill
 * the two texts.
 */
#include "wallets/salt_pair.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The table gives the state after one round of input, and the last test follows a pair through
// several toggles, since clearing the box has to empty both texts.
class tst_SaltPair : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("mismatch");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("value");
        QTest::newRow("box clear") << false << QString() << QString() << false << true << QString();
        // With the box clear both texts are ignored, even unequal ones, and the pair is acceptable
        // without a passphrase.
        QTest::newRow("box clear, typed before") << false << u"Salt1"_s << u"Other"_s << false << true << QString();
        QTest::newRow("box, nothing typed") << true << QString() << QString() << false << false << u""_s;
        // A repeat not yet typed is no mismatch, so no warning appears too early, but the pair is
        // not acceptable either.
        QTest::newRow("box, one typed") << true << u"Salt1"_s << QString() << false << false << u"Salt1"_s;
        // Blanks around the text are dropped before comparing and from the value; case counts, as
        // the next row shows.
        QTest::newRow("box, equal with blanks") << true << u" Salt1"_s << u"Salt1 "_s << false << true << u"Salt1"_s;
        QTest::newRow("box, differ in case") << true << u"Salt1"_s << u"salt1"_s << true << false << u"Salt1"_s;
        QTest::newRow("box, only blanks") << true << u"  "_s << u"  "_s << false << false << u""_s;
    }

    void rules()
    {
        QFETCH(bool, box);
        QFETCH(QString, salt);
        QFETCH(QString, repeat);
        QFETCH(bool, mismatch);
        QFETCH(bool, acceptable);
        QFETCH(QString, value);
        SaltPair pair;
        // The box is ticked before the texts are set, because toggling it back to clear would drop
        // them.
        if (box)
            pair.toggle();
        pair.setSalt(salt);
        pair.setRepeat(repeat);
        QCOMPARE(pair.selected(), box);
        QCOMPARE(pair.mismatch(), mismatch);
        QCOMPARE(pair.acceptable(), acceptable);
        QCOMPARE(pair.value(), value);
    }

    // A passphrase never travels while the box is clear, also when the box
    // is ticked again afterwards.
    void clearingTheBoxDropsWhatWasTyped()
    {
        SaltPair pair;
        pair.toggle();
        pair.setSalt(u"Salt1"_s);
        pair.setRepeat(u"Salt1"_s);
        QCOMPARE(pair.value(), u"Salt1"_s);
        pair.toggle();
        QVERIFY(pair.salt().isEmpty() && pair.repeat().isEmpty());
        QVERIFY(pair.value().isEmpty());
        // Ticking again brings nothing back: the texts are empty, so the pair is not acceptable
        // until both are typed anew.
        pair.toggle();
        QVERIFY(!pair.acceptable());
        QVERIFY(pair.value().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SaltPair)

#include "tst_salt_pair.moc"
