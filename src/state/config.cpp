#include "state/config.h"

#include "platform/screen_metrics_reader.h"
#include "state/session.h"
#include "ui/window_sizing.h"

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

}

QString Config::initialRoute() { return initialRouteStorage(); }
void Config::setInitialRoute(const QString &route) { initialRouteStorage() = route; }

const CreateWalletEntity &Config::currentWalletEntity() { return Session::instance()->wallet(); }
void Config::setCurrentWalletEntity(const CreateWalletEntity &wallet) { Session::instance()->setWallet(wallet); }
const InstanceListEntity &Config::currentInstance() { return Session::instance()->instanceRecord(); }
void Config::setCurrentInstance(const InstanceListEntity &instance) { Session::instance()->setInstance(instance); }

double Config::getSystemDpiScaleWindows()
{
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
