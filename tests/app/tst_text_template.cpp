/*
 * Checks how TextTemplate::fill() puts a list of arguments into a text with printf-like
 * placeholders. Each row gives a text, its arguments and the expected result; whatever cannot be
 * filled is expected to stay in the text as it stands.
 */
#include "app/text_template.h"

#include <QTest>

class tst_TextTemplate : public QObject
{
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one text") << "Connect to %s" << QVariantList{"Main"} << "Connect to Main";
        QTest::newRow("in order") << "Step %s/5: %s" << QVariantList{"2", "Pay MUVO"}
                                  << "Step 2/5: Pay MUVO";
        QTest::newRow("integer") << "You have created %d wallets" << QVariantList{3}
                                 << "You have created 3 wallets";
        QTest::newRow("integer as text") << "%d left" << QVariantList{"12"} << "12 left";
        QTest::newRow("%s shows an integer") << "%s left" << QVariantList{12} << "12 left";
        // %d does not demand a number: a text argument is inserted as it is.
        QTest::newRow("%d of a non-number") << "%d left" << QVariantList{"many"} << "many left";
        QTest::newRow("extra args ignored") << "Parameter cannot be empty"
                                            << QVariantList{"walletAddress"}
                                            << "Parameter cannot be empty";
        // Positions count from 1, so %2$s takes MUVO and %1$s takes CF, whatever their order in
        // the text.
        QTest::newRow("positional") << "enough %2$s in the %1$s instance"
                                    << QVariantList{"CF", "MUVO"} << "enough MUVO in the CF instance";
        // A positional placeholder does not advance the plain ones: after %2$s has taken b, the
        // first %s still takes a.
        QTest::newRow("positional and plain") << "%2$s then %s" << QVariantList{"a", "b"}
                                              << "b then a";
        QTest::newRow("literal percent") << "100%% sure, %s" << QVariantList{"yes"}
                                         << "100% sure, yes";
        // A percent sign that starts no placeholder is ordinary text.
        QTest::newRow("lone percent kept") << "50% of %s" << QVariantList{"TOVC"} << "50% of TOVC";
        QTest::newRow("trailing percent") << "rate %" << QVariantList{} << "rate %";
        // With too few arguments the remaining placeholder stays visible and is not replaced by an
        // empty text.
        QTest::newRow("missing arg kept") << "%s and %s" << QVariantList{"one"} << "one and %s";
        QTest::newRow("position out of range kept") << "%3$s" << QVariantList{"a"} << "%3$s";
        QTest::newRow("no placeholders") << " day(s)" << QVariantList{} << " day(s)";
        // Inserted text is not scanned again. Replacing the first %s found, time after time, would
        // put x into the inserted %s and give "x %s".
        QTest::newRow("arg with percent not re-read") << "%s %s" << QVariantList{"%s", "x"}
                                                      << "%s x";
        QTest::newRow("wide text") << "当前 %s 余额：" << QVariantList{"MUVO"} << "当前 MUVO 余额：";
    }

    void fill()
    {
        QFETCH(QString, text);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        QCOMPARE(TextTemplate::fill(text, args), expected);
    }
};

QTEST_GUILESS_MAIN(tst_TextTemplate)
#include "tst_text_template.moc"
