/*
 * Turns screen metrics into logical size limits, converts those to window units and holds a window
 * to the limits set on it.
 */
#include "ui/window_sizing.h"

#include <QWindow>

#include <algorithm>

namespace WindowSizing {

WindowSize forScreen(const ScreenMetrics &screen)
{
    const double scale = screen.dpiScale();
    // Never negative. At scale 1, a height of 1080 less a taskbar of 48 gives 1032, and so a width
    // of about 475.
    const double height = std::max(0.0, screen.screenHeight / scale - screen.taskbarHeight / scale);
    const double width = 1320.0 * height / 2868.0;
    return {QSizeF(width, height), QSizeF(width * 0.85, height * 0.85)};
}

QSize toWindowUnits(const QSizeF &logical, const ScreenMetrics &screen)
{
    const double ratio = screen.devicePixelRatio > 0 ? screen.devicePixelRatio : 1.0;
    return (logical * (screen.dpiScale() / ratio)).toSize();
}

void keepWithinLimits(QWindow *window)
{
    const auto clamp = [window] {
        const QSize within = window->size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
        if (within != window->size())
            window->resize(within);
    };
    // The resize inside clamp raises these signals again; the repeated call finds the size within
    // limits and stops there.
    QObject::connect(window, &QWindow::widthChanged, window, clamp);
    QObject::connect(window, &QWindow::heightChanged, window, clamp);
    clamp();
}

}
