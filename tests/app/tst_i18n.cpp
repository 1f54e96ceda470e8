/*
 * Checks the object through which QML reads translated texts. The tests install a language by
 * index on a Translator, build an I18n on it and watch languageChanged; a switch may come through
 * the I18n or straight from the translator. The counter rev goes up with the signal, which gives
 * bindings something to depend on. The last test passes no translator and gets the process-wide
 * one.
 */
#include "app/translator.h"
#include "ui/i18n.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

class tst_I18n : public QObject
{
    Q_OBJECT

private slots:
    void switchingLanguageRetranslates()
    {
        Translator translator;
        translator.install(1);
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);

        QCOMPARE(i18n.t("wallet"), QString("Wallet"));
        // Installing a language before the I18n exists does not count as a change.
        QCOMPARE(i18n.rev(), 0);
        i18n.setLanguage(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(i18n.rev(), 1);
        QCOMPARE(i18n.language(), 2);
        QCOMPARE(i18n.locale(), QString("zh_CN"));
        QCOMPARE(i18n.t("wallet"), QString("钱包"));
        QCOMPARE(i18n.t("later", {"10 分钟"}), QString("10 分钟后"));
    }

    // In this test's environment the device locale is en_US, so index 0 and
    // index 1 give the same locale: no locale change, but `language` changes.
    void languageSignals_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The trailing underscore avoids Qt's signals keyword, which is a macro.
        QTest::addColumn<int>("signals_");
        QTest::addColumn<QString>("locale");
        QTest::newRow("other locale") << 1 << 5 << 1 << "ko_KR";
        QTest::newRow("same index") << 4 << 4 << 0 << "ja_JP";
        // Index 0 already gives en_US, yet one signal is due because language goes from 0 to 1.
        QTest::newRow("device locale under its own index") << 0 << 1 << 1 << "en_US";
        // The unknown index is kept as it is: language() returns 9 while the locale falls back to
        // en_US.
        QTest::newRow("unknown index follows the device") << 1 << 9 << 1 << "en_US";
    }

    void languageSignals()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, signals_);
        QFETCH(QString, locale);
        Translator translator;
        translator.install(from);
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);
        i18n.setLanguage(to);
        QCOMPARE(spy.count(), signals_);
        QCOMPARE(i18n.rev(), signals_);
        QCOMPARE(i18n.language(), to);
        QCOMPARE(i18n.locale(), locale);
    }

    void followsChangesMadeElsewhere()
    {
        Translator translator;
        translator.install(1);
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);
        // Goes past the I18n, which must notice the change by itself.
        translator.applyLanguage(5);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(i18n.t("wallet"), QString("지갑"));
    }

    // QML bindings re-evaluate only through the NOTIFY signal of what they read.
    void propertiesNotify_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("rev") << QByteArray("rev");
        QTest::newRow("language") << QByteArray("language");
        QTest::newRow("locale") << QByteArray("locale");
    }

    void propertiesNotify()
    {
        QFETCH(QByteArray, name);
        const QMetaObject &meta = I18n::staticMetaObject;
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        // An unknown name gives index -1 and with it an invalid property, so a renamed property
        // fails here.
        QVERIFY(property.isValid());
        QVERIFY(property.hasNotifySignal());
        QCOMPARE(property.notifySignal().name(), QByteArray("languageChanged"));
    }

    void invokableFromQml()
    {
        const QMetaObject &meta = I18n::staticMetaObject;
        // The signatures must be written in Qt's normalized form, without spaces or const
        // references, or the lookup returns -1.
        QVERIFY(meta.indexOfMethod("t(QString)") >= 0);
        QVERIFY(meta.indexOfMethod("t(QString,QVariantList)") >= 0);
    }

    void defaultsToProcessTable()
    {
        I18n i18n;
        // Installed after the I18n was built, so the text must be looked up at the time of the
        // call.
        Translator::instance().install(1);
        QCOMPARE(i18n.t("failure"), QString("Request failed"));
    }
};

QTEST_GUILESS_MAIN(tst_I18n)
#include "tst_i18n.moc"
