/*
 * Checks the sizing rule on plain numbers, with no window or screen involved. forScreen turns
 * screen height, DPI and taskbar height into a maximum and an initial size in logical pixels, and
 * toWindowUnits turns such a size into whole window units.
 */
#include "ui/window_sizing.h"

#include <QTest>

class tst_WindowSizing : public QObject
{
    Q_OBJECT

private slots:
    void forScreen_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("taskbar");
        QTest::addColumn<QSizeF>("maximum");
        QTest::addColumn<QSizeF>("initial");
        // 1080 - 40 leaves a height of 1040, and 85% of that is 884. The width is about 0.46 of
        // the height in both sizes.
        QTest::newRow("1080 px, 96 DPI, 40 px taskbar")
            << 1080.0 << 96.0 << 40.0 << QSizeF(478.66, 1040) << QSizeF(406.86, 884);
        // 144 DPI is a scale of 1.5, so the sizes above are divided by it: 1040 / 1.5 = 693.33.
        QTest::newRow("same screen at 144 DPI")
            << 1080.0 << 144.0 << 40.0 << QSizeF(319.11, 693.33) << QSizeF(271.24, 589.33);
        QTest::newRow("no taskbar")
            << 1080.0 << 96.0 << 0.0 << QSizeF(497.07, 1080) << QSizeF(422.51, 918);
        // 600 - 700 would be negative; the size stops at zero instead.
        QTest::newRow("taskbar taller than the screen")
            << 600.0 << 96.0 << 700.0 << QSizeF(0, 0) << QSizeF(0, 0);
        QTest::newRow("no DPI reported counts as 96")
            << 1080.0 << 0.0 << 40.0 << QSizeF(478.66, 1040) << QSizeF(406.86, 884);
    }

    void forScreen()
    {
        QFETCH(double, height);
        QFETCH(double, dpi);
        QFETCH(double, taskbar);
        QFETCH(QSizeF, maximum);
        QFETCH(QSizeF, initial);
        const WindowSize size = WindowSizing::forScreen({height, dpi, taskbar, 1});
        // The expected values are rounded to two decimals, hence the tolerance of 0.01.
        QVERIFY2(qAbs(size.maximum.width() - maximum.width()) < 0.01, qPrintable(QString::number(size.maximum.width())));
        QVERIFY2(qAbs(size.maximum.height() - maximum.height()) < 0.01, qPrintable(QString::number(size.maximum.height())));
        QVERIFY2(qAbs(size.initial.width() - initial.width()) < 0.01, qPrintable(QString::number(size.initial.width())));
        QVERIFY2(qAbs(size.initial.height() - initial.height()) < 0.01, qPrintable(QString::number(size.initial.height())));
    }

    // The rule's logical pixels become window units through the part of the
    // DPI scale that the window system does not apply itself.
    void toWindowUnits_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("units");
        QTest::newRow("96 DPI") << 96.0 << 1.0 << QSize(479, 1040);
        // The system already applies the whole 1.5, so 319.11 x 693.33 is only rounded.
        QTest::newRow("144 DPI scaled by the window system") << 144.0 << 1.5 << QSize(319, 693);
        // The system applies nothing, so the full 1.5 is multiplied back: 319.11 becomes 478.66,
        // rounded to 479.
        QTest::newRow("144 DPI unscaled") << 144.0 << 1.0 << QSize(479, 1040);
    }

    void toWindowUnits()
    {
        QFETCH(double, dpi);
        QFETCH(double, ratio);
        QFETCH(QSize, units);
        const ScreenMetrics screen{1080, dpi, 40, ratio};
        QCOMPARE(WindowSizing::toWindowUnits(WindowSizing::forScreen(screen).maximum, screen), units);
    }
};

QTEST_GUILESS_MAIN(tst_WindowSizing)
#include "tst_window_sizing.moc"
