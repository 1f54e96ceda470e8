/*
 * Drives the restore and watch-only controllers directly, with no page over them: values go in
 * through the setters, and the derived error, validity and button properties are read back. Most
 * checks are tables, where a _data method supplies rows and the test of the same name fetches them
 * by column; the salt check is one fixed sequence instead. Each run makes its own controller
 * through the shared form holder. A button depends on the name as well as the main text, so the
 * order of the setters decides what each step can change.
 */
#include "pages/form_controllers.h"
#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The checks the restore and watch-only forms run as the user types.
class tst_WalletImportForms : public QObject
{
    Q_OBJECT

    FormControllers m_forms;

    // Makes a controller of the asked type with its opening arguments, such as importType. With no
    // arguments, the restore form takes words.
    template<typename T>
    T *make(const QVariantMap &arguments = {})
    {
        return m_forms.make<T>(arguments);
    }

private slots:
    // A setter announces the properties whose values it changed and no
    // others, so a binding wakes for its own property alone.
    void settersNotifyWhatChanged_data()
    {
        // The expected names are in alphabetical order, and comparing the lists compares their
        // order too.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("notified");
        const QString good = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s;
        const QString words = u"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
                              u"abandon about"_s;
        // The good address has 34 characters, so its first 33 give a length error where there was
        // none. The button was off and stays off, so addEnabled is not announced.
        QTest::newRow("observe: a wrong address") << u"observe"_s << QStringList{u"setName w"_s}
                                                  << u"setAddress "_s + good.left(33)
                                                  << QStringList{u"addressError"_s, u"addressErrorKey"_s};
        // The address goes from too short to 34 characters with a wrong first letter. There is an
        // error before and after, so only its key changes.
        QTest::newRow("observe: another wrong one")
                << u"observe"_s << QStringList{u"setName w"_s, u"setAddress "_s + good.left(33)}
                << u"setAddress M"_s + good.mid(1) << QStringList{u"addressErrorKey"_s};
        // The name is already set, so the good address clears the error and its key and turns the
        // button on in a single step.
        QTest::newRow("observe: a good address")
                << u"observe"_s << QStringList{u"setName w"_s, u"setAddress "_s + good.left(33)}
                << u"setAddress "_s + good << QStringList{u"addEnabled"_s, u"addressError"_s, u"addressErrorKey"_s};
        QTest::newRow("import: twelve words") << u"import"_s << QStringList{u"setName w"_s} << u"wordsHandle "_s + words
                                              << QStringList{u"nextEnabled"_s, u"textValid"_s};
        // Without valid words the button stays off, so the name alone changes none of the derived
        // properties.
        QTest::newRow("import: a name, nothing") << u"import"_s << QStringList{} << u"setName w"_s << QStringList{};
    }

    void settersNotifyWhatChanged()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(QStringList, notified);
        // The two controller types are unrelated to each other, so one branch is cast to QObject
        // to give the conditional a common type.
        QObject *controller = form == u"observe"
                ? static_cast<QObject *>(make<WalletObserveController>())
                : make<WalletImportController>({{u"importType"_s, int(WalletImportType::word)}});
        // The earlier steps run before notifiedBy, so what they announce is not counted for the
        // step under test.
        for (const QString &earlier : before)
            FormSteps::call(controller, earlier);
        QCOMPARE(FormSteps::notifiedBy(controller, step), notified);
    }

    void restoreText_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("importText");
        const QString twelve = u"a b c d e f g h i j k l"_s;
        // An empty kind is read as words, the same as kind 0 in the next row.
        QTest::newRow("12 words") << QVariant() << twelve << twelve << true << twelve;
        // The field itself loses the extra words: m, n and o are gone from what wordsHandle
        // returns, not only from the import text.
        QTest::newRow("15 words cut to 12") << QVariant(0) << twelve + u" m n o"_s << twelve << true << twelve;
        // Line breaks, tabs and double blanks stay in the field as typed, while the import text
        // joins the same twelve words with single blanks.
        QTest::newRow("lines and doubles") << QVariant() << u"a\nb  c d e f g h i j k\tl "_s
                                           << u"a\nb  c d e f g h i j k\tl "_s << true << twelve;
        QTest::newRow("11 words") << QVariant() << u"a b c d e f g h i j k"_s << u"a b c d e f g h i j k"_s << false
                                  << u"a b c d e f g h i j k"_s;
        QTest::newRow("blank") << QVariant() << u"   "_s << u"   "_s << false << QString();
        // Kind 1 is a private key: the blanks around it stay in the field and are left out of the
        // import text.
        QTest::newRow("key") << QVariant(1) << u" 0xA "_s << u" 0xA "_s << true << u"0xA"_s;
        // The kind may also come as its name in text. The prefix with no digit after it is not a
        // key.
        QTest::newRow("key by name") << QVariant(u"WalletImportType.privateKey"_s) << u"0x"_s << u"0x"_s << false
                                     << u"0x"_s;
        QTest::newRow("key with capital X") << QVariant(1) << u"0XAB"_s << u"0XAB"_s << false << u"0XAB"_s;
    }

    void restoreText()
    {
        QFETCH(QVariant, kind);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        QFETCH(QString, importText);
        auto *form = make<WalletImportController>({{u"importType"_s, kind}});
        QCOMPARE(form->wordsHandle(typed), kept);
        QCOMPARE(form->textValid(), valid);
        QCOMPARE(form->importText(), importText);
        QVERIFY(!form->nextEnabled());   // no name yet
        form->setName(u"n"_s);
        // With a name given, the validity of the text alone decides the button.
        QCOMPARE(form->nextEnabled(), valid);
    }

    void restoreSalt()
    {
        auto *form = make<WalletImportController>();
        form->wordsHandle(u"a b c d e f g h i j k l"_s);
        form->setName(u"n"_s);
        // The first toggle asks for a salt, which turns the button off although the words and the
        // name are good.
        form->changeBoxSelected();
        QVERIFY(!form->nextEnabled());
        // A repeat typed while the salt is still empty is not yet called a mismatch; "x z" against
        // "x y" below is.
        form->setSaltRepeat(u"x y"_s);
        QVERIFY(!form->saltMismatch());
        form->setSalt(u"x z"_s);
        QVERIFY(form->saltMismatch());
        form->setSalt(u"x y"_s);
        QVERIFY(form->nextEnabled());
        // The second toggle drops the salt, so the button again needs only the words and the name.
        form->changeBoxSelected();
        QVERIFY(form->saltText().isEmpty());
        QVERIFY(form->nextEnabled());
    }

    // The address is checked whole; the line under it says what is wrong.
    void watchAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("error");   // the key; empty: none
        QTest::addColumn<bool>("enabled");
        const QString good = u"NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"_s;   // "abandon ... about"
        QTest::newRow("wallet address") << good << QString() << true;
        // Blanks around the address are not counted, so it is still 34 characters long.
        QTest::newRow("blanks around") << u" "_s + good + u" "_s << QString() << true;
        // Blanks alone count as nothing typed: no error is shown, yet the button stays off.
        QTest::newRow("blanks alone") << u"   "_s << QString() << false;
        QTest::newRow("33 characters") << good.left(33) << u"address_wrong_length"_s << false;
        QTest::newRow("35 characters") << good + u"a"_s << u"address_wrong_length"_s << false;
        // The length is right here, so the first letter is what gets reported.
        QTest::newRow("other letter") << u"M"_s + good.mid(1) << u"address_wrong_version"_s << false;
        QTest::newRow("last character mistyped") << good.chopped(1) + u"L"_s << u"address_checksum_mismatch"_s << false;
        // This has 34 characters and starts with N, so it passes the length and letter checks and
        // fails only at the checksum.
        QTest::newRow("N and 33 letters") << u"N"_s + QString(33, u'a') << u"address_checksum_mismatch"_s << false;
        // Base58 has no capital O, so the text cannot be decoded and no checksum is reached.
        QTest::newRow("a capital O") << u"NO"_s + good.mid(2) << u"address_not_base58"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void watchAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, error);
        QFETCH(bool, enabled);
        auto *form = make<WalletObserveController>();
        form->setName(u"w"_s);
        form->setAddress(address);
        QCOMPARE(form->addressErrorKey(), error);
        // The flag must agree with the key in each row. The button is compared on its own, because
        // an empty address has no error and still cannot be added.
        QCOMPARE(form->addressError(), !error.isEmpty());
        QCOMPARE(form->addEnabled(), enabled);
    }
};

QTEST_MAIN(tst_WalletImportForms)

#include "tst_wallet_import_forms.moc"
