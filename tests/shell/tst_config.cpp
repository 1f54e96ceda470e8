/*
 * Checks the start route and how the main window is sized and placed. The expected sizes come from
 * the same ScreenMetricsReader and WindowSizing helpers for the primary screen, so the test holds
 * on any display but doesn't check the percentage itself.
 */
#include "shell/config.h"

#include "app/window_sizing.h"
#include "platform/screen_metrics_reader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_Config : public QObject
{
    Q_OBJECT

private slots:
    void initialRouteStartsAtTheWelcomePages()
    {
        // The default has to be read before the setter runs, because the route is static and keeps
        // its new value for the rest of the process.
        QCOMPARE(Config::initialRoute(), QString("/WelcomePage"));
        Config::setInitialRoute("/mainHome");
        QCOMPARE(Config::initialRoute(), QString("/mainHome"));
    }

    void windowOpensAtEightyFivePercentCentred()
    {
        const ScreenMetrics metrics = *ScreenMetricsReader::primary();
        const WindowSize size = WindowSizing::forScreen(metrics);
        const QSize initial = WindowSizing::toWindowUnits(size.initial, metrics);
        const QSize maximum = WindowSizing::toWindowUnits(size.maximum, metrics);

        QWindow window;
        Config::handleWithWindows(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), initial);
        // Minimum equals the opening size: the window can grow up to the maximum but not shrink.
        QCOMPARE(window.minimumSize(), initial);
        QCOMPARE(window.maximumSize(), maximum);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // One unit of slack, since QRect::center rounds to whole coordinates.
        QVERIFY(qAbs(window.geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window.geometry().center().y() - centre.y()) <= 1);
        QCOMPARE(Config::getTaskbarHeightWindows(), int(metrics.taskbarHeight));
        QCOMPARE(Config::getSystemDpiScaleWindows(), metrics.dpiScale());
    }
};

QTEST_MAIN(tst_Config)
#include "tst_config.moc"
