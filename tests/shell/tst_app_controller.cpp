#include "app/global_data_sp.h"
#include "shell/app_controller.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The root view's controller: stored language to locale, and the version
// check at start and on every return to the foreground.
class TstAppController : public QObject
{
    Q_OBJECT

private slots:
    void localeForLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << 1 << u"en_US"_s;
        QTest::newRow("zh_CN") << 2 << u"zh_CN"_s;
        QTest::newRow("zh_HK") << 3 << u"zh_HK"_s;
        QTest::newRow("ja_JP") << 4 << u"ja_JP"_s;
        QTest::newRow("ko_KR") << 5 << u"ko_KR"_s;
        QTest::newRow("device (0)") << 0 << QLocale::system().name();
        QTest::newRow("device (unknown)") << 9 << QLocale::system().name();
    }

    void localeForLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QCOMPARE(AppController::localeForLanguage(language), locale);
    }

    void storedSettingsChooseThemeAndLocale()
    {
        QTemporaryDir home;
        QVERIFY(GlobalDataSp::init(home.filePath(u"settings.ini"_s)));
        AppController first;
        QCOMPARE(first.darkTheme(), false);
        GlobalDataSp::putLanguage(3);
        AppController second;
        QCOMPARE(second.locale(), u"zh_HK"_s);
    }

    void versionCheckOnStartAndEachReturn()
    {
        AppController controller;
        int checks = 0;
        controller.setVersionCheck([&checks] { ++checks; });
        QSignalSpy resumed(&controller, &AppController::resumed);
        controller.onInit();
        QCOMPARE(checks, 1);
        controller.onApplicationStateChanged(Qt::ApplicationInactive);
        controller.onApplicationStateChanged(Qt::ApplicationHidden);
        QCOMPARE(checks, 1);
        QCOMPARE(controller.isForeground(), false);
        controller.onApplicationStateChanged(Qt::ApplicationActive);
        controller.onApplicationStateChanged(Qt::ApplicationActive); // no change
        QCOMPARE(checks, 2);
        QCOMPARE(resumed.size(), 1);
        controller.onClose();
        controller.onApplicationStateChanged(Qt::ApplicationInactive);
        controller.onApplicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(checks, 2);
    }
};

QTEST_MAIN(TstAppController)
#include "tst_app_controller.moc"
