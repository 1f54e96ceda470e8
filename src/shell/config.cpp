/*
 * Keeps the first route, the current wallet and the current chain instance in function-local
 * statics, and sizes and places a window from the primary screen's metrics. Each static is built
 * on first use, so a getter called before its setter returns the default. The metrics are read
 * again on each call and may be absent, so each method that uses them has its own fallback.
 */
#include "shell/config.h"

#include "app/window_sizing.h"
#include "platform/screen_metrics_reader.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace {

QString &initialRouteStorage()
{
    static QString route = QStringLiteral("/WelcomePage");
    return route;
}

CreateWalletEntity &currentWalletStorage()
{
    static CreateWalletEntity wallet;
    return wallet;
}

InstanceListEntity &currentInstanceStorage()
{
    static InstanceListEntity instance;
    return instance;
}

}

QString Config::initialRoute() { return initialRouteStorage(); }
void Config::setInitialRoute(const QString &route) { initialRouteStorage() = route; }

const CreateWalletEntity &Config::currentWalletEntity() { return currentWalletStorage(); }
void Config::setCurrentWalletEntity(const CreateWalletEntity &wallet) { currentWalletStorage() = wallet; }
const InstanceListEntity &Config::currentInstance() { return currentInstanceStorage(); }
void Config::setCurrentInstance(const InstanceListEntity &instance) { currentInstanceStorage() = instance; }

double Config::getSystemDpiScaleWindows()
{
    // Without a screen the scale is 1.0, which leaves a size unchanged when multiplied or divided
    // by it.
    const auto screen = ScreenMetricsReader::primary();
    return screen ? screen->dpiScale() : 1.0;
}

int Config::getTaskbarHeightWindows()
{
    const auto screen = ScreenMetricsReader::primary();
    return screen ? int(screen->taskbarHeight) : 0;
}

void Config::handleWithWindows(QWindow *window)
{
    const auto metrics = ScreenMetricsReader::primary();
    const WindowSize size = metrics ? WindowSizing::forScreen(*metrics) : WindowSize{};
    // Without metrics both sizes are default QSize values, which count as empty, so the block
    // below is skipped and the window is only shown.
    const QSize maximum = metrics ? WindowSizing::toWindowUnits(size.maximum, *metrics) : QSize();
    const QSize initial = metrics ? WindowSizing::toWindowUnits(size.initial, *metrics) : QSize();
    // Without a screen (or with no usable height) the window keeps its own size.
    if (!initial.isEmpty()) {
        window->resize(initial);
        window->setMaximumSize(maximum);
        window->setMinimumSize(initial);
        QRect frame(QPoint(), initial);
        // moveCenter shifts the rectangle without resizing it. On an available area of 1920 x 1040
        // at the origin the centre is (959, 519), so a 1000 x 600 window gets its top left at
        // (460, 220).
        frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        window->setPosition(frame.topLeft());
    }
    window->show();
}
