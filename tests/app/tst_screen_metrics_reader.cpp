/*
 * Checks that the metrics read for the primary screen are Qt's logical sizes multiplied by the
 * device pixel ratio.
 */
#include "ui/screen_metrics_reader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class tst_ScreenMetricsReader : public QObject
{
    Q_OBJECT

private slots:
    void readsThePrimaryScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const auto metrics = ScreenMetricsReader::primary();
        QVERIFY(metrics);
        const double ratio = screen->devicePixelRatio();
        QCOMPARE(metrics->devicePixelRatio, ratio);
        QCOMPARE(metrics->screenHeight, screen->geometry().height() * ratio);
        // The taskbar height is what the available area lacks of the full height: 1080 less 1040
        // at ratio 1.5 gives 60.
        QCOMPARE(metrics->taskbarHeight,
                 (screen->geometry().height() - screen->availableGeometry().height()) * ratio);
        QCOMPARE(metrics->dpi, screen->logicalDotsPerInchX() * ratio);
    }
};

QTEST_MAIN(tst_ScreenMetricsReader)
#include "tst_screen_metrics_reader.moc"
