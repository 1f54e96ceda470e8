#include "ui/screen_metrics_reader.h"

#include <QGuiApplication>
#include <QScreen>

ScreenMetrics ScreenMetricsReader::fromScreen(const QScreen &screen)
{
    // Qt reports geometry in device-independent pixels and the DPI after its
    // own scaling; both are turned back into what the system has.
    const double ratio = screen.devicePixelRatio();
    const int height = screen.geometry().height();
    const int available = screen.availableGeometry().height();
    ScreenMetrics metrics;
    metrics.screenHeight = height * ratio;
    metrics.taskbarHeight = std::max(0, height - available) * ratio;
    metrics.dpi = screen.logicalDotsPerInchX() * ratio;
    metrics.devicePixelRatio = ratio;
    return metrics;
}

std::optional<ScreenMetrics> ScreenMetricsReader::primary()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return fromScreen(*screen);
}
