/*
 * Checks that the shared Translator follows the device or the stored language, and that the
 * StringRes getters give their texts accordingly.
 */
#include "app/string_res.h"
#include "app/translator.h"

#include <QLocale>
#include <QTest>

// Runs with the environment of a French (France) desktop.
class tst_TranslatorDevice : public QObject
{
    Q_OBJECT

private slots:
    void followsFrenchDeviceInEnglish()
    {
        // Checks the environment first, since the rest means nothing under another system locale.
        QCOMPARE(QLocale::system().name(), QString("fr_FR"));
        Translator::instance().install(0);
        QCOMPARE(Translator::instance().locale(), QString("fr_FR"));
        QCOMPARE(StringRes::service_connection_error(), QString("Data request failed"));
        QCOMPARE(StringRes::str_day(), QString(" day(s)"));
    }

    void storedLanguageWinsOverDevice()
    {
        // Installs again on the shared instance, so language 3 has to replace whatever was
        // installed before.
        Translator::instance().install(3);
        QCOMPARE(Translator::instance().locale(), QString("zh_HK"));
        QCOMPARE(StringRes::wallet(), QString("錢包"));
    }
};

QTEST_GUILESS_MAIN(tst_TranslatorDevice)
#include "tst_translator_device.moc"
