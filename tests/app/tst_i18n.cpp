#include "app/i18n.h"
#include "app/translator.h"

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
        QCOMPARE(i18n.rev(), 0);
        i18n.setLanguage(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(i18n.rev(), 1);
        QCOMPARE(i18n.language(), 2);
        QCOMPARE(i18n.locale(), QString("zh_CN"));
        QCOMPARE(i18n.t("wallet"), QString("钱包"));
        QCOMPARE(i18n.t("later", {"10 分钟"}), QString("10 分钟后"));
    }

    void sameLanguageIsQuiet()
    {
        Translator translator;
        translator.install(4);
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);
        i18n.setLanguage(4);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(i18n.rev(), 0);
    }

    // The device locale (en_US in this test's environment) under another
    // index sends no locale change, but `language` still changes.
    void newIndexSameLocale()
    {
        Translator translator;
        translator.install(0);
        QCOMPARE(translator.locale(), QString("en_US"));
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);
        i18n.setLanguage(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(i18n.language(), 1);
        QCOMPARE(i18n.rev(), 1);
    }

    void followsChangesMadeElsewhere()
    {
        Translator translator;
        translator.install(1);
        I18n i18n(&translator);
        QSignalSpy spy(&i18n, &I18n::languageChanged);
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
        QVERIFY(property.isValid());
        QVERIFY(property.hasNotifySignal());
        QCOMPARE(property.notifySignal().name(), QByteArray("languageChanged"));
    }

    void invokableFromQml()
    {
        const QMetaObject &meta = I18n::staticMetaObject;
        QVERIFY(meta.indexOfMethod("t(QString)") >= 0);
        QVERIFY(meta.indexOfMethod("t(QString,QVariantList)") >= 0);
    }

    void defaultsToProcessTable()
    {
        I18n i18n;
        Translator::instance().install(1);
        QCOMPARE(i18n.t("failure"), QString("Request failed"));
    }
};

QTEST_GUILESS_MAIN(tst_I18n)
#include "tst_i18n.moc"
