#include "ui/window_setup.h"

#include "ui/screen_metrics_reader.h"
#include "ui/window_sizing.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

double WindowSetup::getSystemDpiScaleWindows()
{
    const auto screen = ScreenMetricsReader::primary();
    return screen ? screen->dpiScale() : 1.0;
}

int WindowSetup::getTaskbarHeightWindows()
{
    const auto screen = ScreenMetricsReader::primary();
    return screen ? int(screen->taskbarHeight) : 0;
}

void WindowSetup::handleWithWindows(QWindow *window)
{
    const auto metrics = ScreenMetricsReader::primary();
    const WindowSize size = metrics ? WindowSizing::forScreen(*metrics) : WindowSize{};
    const QSize maximum = metrics ? WindowSizing::toWindowUnits(size.maximum, *metrics) : QSize();
    const QSize initial = metrics ? WindowSizing::toWindowUnits(size.initial, *metrics) : QSize();
    // Without a screen (or with no usable height) the window keeps its own size.
    if (!initial.isEmpty()) {
        window->resize(initial);
        window->setMaximumSize(maximum);
        window->setMinimumSize(initial);
        WindowSizing::keepWithinLimits(window);
        QRect frame(QPoint(), initial);
        // Centred in the area windows may use, so a tall window never starts
        // under a panel.
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        window->setPosition(frame.topLeft());
    }
    window->show();
}
