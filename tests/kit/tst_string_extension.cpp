#include "kit/password_strength.h"
#include "kit/string_extension.h"

#include <QtTest>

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
        QTest::newRow("19 characters: 9 + ... + 9") << "abcdefghijklmnopqrs" << "abcdefghi...klmnopqrs";
        QTest::newRow("address") << "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr" << "N7dKq2LmP...EfGjN8pQr";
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
        const QChar zw(0x200B);
        QCOMPARE(StringExtension::breakAnywhere(QStringLiteral("abc")),
                 QString(zw) + 'a' + zw + 'b' + zw + 'c' + zw);
        QCOMPARE(StringExtension::breakAnywhere(QString()), QString(zw));
        const QString emoji = QString::fromUtf8("😀");
        QCOMPARE(StringExtension::breakAnywhere(emoji), QString(zw) + emoji + zw);
    }

    // The label never calls a password the rule refuses anything but weak.
    void passwordLevel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("short") << "Ab1" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("long, no digit") << "abcdefghIJ" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("long, no capital") << "abcdefgh12" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("21 characters") << "Abcdefghij1234567890x" << int(PasswordStrength::Weak) << "weak";
        QTest::newRow("8, the rule's least") << "Abcdef12" << int(PasswordStrength::Normal) << "normal";
        QTest::newRow("9") << "Abcdefg12" << int(PasswordStrength::Normal) << "normal";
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
        QCOMPARE(int(computed), level);
        QCOMPARE(PasswordStrength::labelKey(computed), key);
        QCOMPARE(PasswordStrength::image(computed), QStringLiteral("images/pass_%1.svg").arg(key));
    }
};

QTEST_APPLESS_MAIN(TestStringExtension)

#include "tst_string_extension.moc"
