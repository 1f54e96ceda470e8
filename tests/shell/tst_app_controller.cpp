#include "app/global_data_sp.h"
#include "shell/app_controller.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The root view's controller: theme and locale from the settings, and the
// version check at start and on every return to the foreground.
class TstAppController : public QObject
{
    Q_OBJECT

private slots:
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
