/*
 * Opens real windows through WindowSetup and compares their size, limits and position with what
 * ScreenMetricsReader and WindowSizing give for the primary screen. The expected values come from
 * the same sizing rule, so the tests check that it is applied to the window; the numbers of the
 * rule are not tested here.
 */
#include "ui/window_setup.h"

#include "ui/screen_metrics_reader.h"
#include "ui/window_sizing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_WindowSetup : public QObject
{
    Q_OBJECT

private slots:
    void windowOpensAtEightyFivePercentCentred()
    {
        const ScreenMetrics metrics = *ScreenMetricsReader::primary();
        const WindowSize size = WindowSizing::forScreen(metrics);
        const QSize initial = WindowSizing::toWindowUnits(size.initial, metrics);
        const QSize maximum = WindowSizing::toWindowUnits(size.maximum, metrics);

        QWindow window;
        WindowSetup::handleWithWindows(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), initial);
        // The opening size is also the minimum, so the window can grow from there but never shrink
        // below it.
        QCOMPARE(window.minimumSize(), initial);
        QCOMPARE(window.maximumSize(), maximum);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // One unit of tolerance, because the centre of an even length falls between two whole
        // coordinates and is rounded.
        QVERIFY(qAbs(window.geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window.geometry().center().y() - centre.y()) <= 1);
        QCOMPARE(WindowSetup::getTaskbarHeightWindows(), int(metrics.taskbarHeight));
        QCOMPARE(WindowSetup::getSystemDpiScaleWindows(), metrics.dpiScale());
    }

    // No window manager holds the window to its limits here: the window does.
    void windowKeepsItsLimits_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("toMaximum");
        QTest::newRow("far below the minimum") << QSize(300, 500) << false;
        QTest::newRow("narrower only") << QSize(200, 5000) << false;
        QTest::newRow("far above the maximum") << QSize(1900, 2000) << true;
    }

    void windowKeepsItsLimits()
    {
        QFETCH(QSize, asked);
        QFETCH(bool, toMaximum);
        QWindow window;
        WindowSetup::handleWithWindows(&window);
        const QSize minimum = window.minimumSize();
        const QSize maximum = window.maximumSize();
        window.resize(asked);
        // Width and height are limited separately: 200 x 5000 gets the minimum width and the
        // maximum height.
        const QSize expected = asked.expandedTo(minimum).boundedTo(maximum);
        // The new size may arrive through the event loop, so the comparison is retried for a
        // while.
        QTRY_COMPARE(window.size(), expected);
        if (toMaximum)
            QCOMPARE(window.size(), maximum);
        QVERIFY(window.width() >= minimum.width() && window.height() >= minimum.height());
    }
};

QTEST_MAIN(tst_WindowSetup)
#include "tst_window_setup.moc"
