/*
 * Checks functions that turn one text into another, or into a password level, without shared state
 * between the tests. Each _data function fills a table whose column names its namesake fetches, so
 * the names and types on both sides must agree. The rows sit mostly at the borders, such as 18
 * against 19 characters or 9 against 10, where a changed comparison would show.
 */
#include "kit/password_strength.h"
#include "kit/string_extension.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Middle trimming, break opportunities and password strength by length.
class TestStringExtension : public QObject
{
    Q_OBJECT

private slots:
    void trimFromMiddle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("18 characters unchanged") << "abcdefghijklmnopqr" << "abcdefghijklmnopqr";
        // The shortest text that is cut: only the "j" goes, so the result has 21 characters and is
        // longer than the input.
        QTest::newRow("19 characters: 9 + ... + 9") << "abcdefghijklmnopqrs" << "abcdefghi...klmnopqrs";
        QTest::newRow("address") << "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr" << "N7dKq2LmP...EfGjN8pQr";
        // Nineteen emoji are 38 UTF-16 units in a QString. Counted in units, nine from each end
        // would split a pair and leave a broken half; counted in characters, just the tenth emoji
        // drops out.
        QTest::newRow("surrogate pairs count once")
                << QString::fromUtf8("😀😁😂😃😄😅😆😇😈😉😊😋😌😍😎😏😐😑😒")
                << QString::fromUtf8("😀😁😂😃😄😅😆😇😈...😊😋😌😍😎😏😐😑😒");
    }

    void trimFromMiddle()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(StringExtension::trimFromMiddle(text), trimmed);
    }

    void breakAnywhere()
    {
        // The zero width space lets a line break without showing. It is expected before, between
        // and after the characters, so the three of "abc" become seven.
        const QChar zw(0x200B);
        QCOMPARE(StringExtension::breakAnywhere(QStringLiteral("abc")),
                 QString(zw) + 'a' + zw + 'b' + zw + 'c' + zw);
        // The leading break is written even when no character follows.
        QCOMPARE(StringExtension::breakAnywhere(QString()), QString(zw));
        const QString emoji = QString::fromUtf8("😀");
        // An emoji is two QChars, and a break between them would destroy it.
        QCOMPARE(StringExtension::breakAnywhere(emoji), QString(zw) + emoji + zw);
    }

    // Readers hear a transaction hash by its start and end, as it shows.
    void shortHashes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        const QString hash = QStringLiteral("0x74eb0c51d24b6a8e19f0c3d7b2a64e5c8d1f2039ab47c6e5d8f1a2b3c4d5475f");
        QTest::newRow("alone") << hash << QStringLiteral("0x74eb\u2026475f");
        // toUpper() also turns the prefix into "0X", which is put back so that only the digits
        // differ in case. arg() fills both places of %1.
        QTest::newRow("in a sentence, twice")
                << QStringLiteral("Earlier %1, then %1.").arg(hash.toUpper().replace(u"0X"_s, u"0x"_s))
                << QStringLiteral("Earlier 0x74EB\u2026475F, then 0x74EB\u2026475F.");
        QTest::newRow("no text") << QString() << QString();
        QTest::newRow("an address stays whole") << QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr")
                                                << QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr");
        QTest::newRow("shortened already") << QStringLiteral("0x74eb\u2026475f") << QStringLiteral("0x74eb\u2026475f");
        // With 66 digits after the prefix instead of 64, the run must not be taken for a hash
        // followed by two more characters.
        QTest::newRow("a longer hex run is no hash") << hash + u"00"_s << hash + u"00"_s;
    }

    void shortHashes()
    {
        QFETCH(QString, text);
        QFETCH(QString, heard);
        QCOMPARE(StringExtension::shortHashes(text), heard);
    }

    // The label never calls a password the rule refuses anything but weak.
    void passwordLevel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("short") << "Ab1" << int(PasswordStrength::Weak) << "weak";
        // Ten characters would be strong by length alone; the missing digit outweighs that.
        QTest::newRow("long, no digit") << "abcdefghIJ" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("long, no capital") << "abcdefgh12" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("21 characters") << "Abcdefghij1234567890x" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("8, the rule's least") << "Abcdef12" << int(PasswordStrength::Normal) << "normal";
        QTest::newRow("9") << "Abcdefg12" << int(PasswordStrength::Normal) << "normal";
        // The blanks make 13 characters, which would count as strong; the level rests on the nine
        // between them.
        QTest::newRow("9 within blanks") << "  Abcdefg12  " << int(PasswordStrength::Normal) << "normal";
        QTest::newRow("10") << "Abcdefgh12" << int(PasswordStrength::Strong) << "strong";
        QTest::newRow("20, the rule's most") << "Abcdefghij1234567890" << int(PasswordStrength::Strong) << "strong";
    }

    void passwordLevel()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QFETCH(QString, key);
        const PasswordStrength::Level computed = PasswordStrength::level(text);
        // The label and the image are derived from the computed level, so a wrong level shows in
        // all three comparisons.
        QCOMPARE(int(computed), level);
        QCOMPARE(PasswordStrength::labelKey(computed), key);
        QCOMPARE(PasswordStrength::image(computed), QStringLiteral("images/pass_%1.svg").arg(key));
    }
};

QTEST_APPLESS_MAIN(TestStringExtension)

#include "tst_string_extension.moc"
