/*
 * Brings the application up in order: configuration, endpoint bases, platform, then the shell,
 * made inside the callback given to Config::init(). A failed configuration load returns first and
 * leaves `shell` untouched.
 */
#include "shell/app_start.h"

#include "app/deploy_config.h"
#include "app/global_define.h"
#include "platform/wallet_platform.h"
#include "shell/app_shell.h"
#include "state/config.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

std::optional<StartupError> startApplication(QGuiApplication &app, QQmlApplicationEngine &engine,
                                             std::unique_ptr<AppShell> &shell)
{
    QString error;
    if (!DeployConfig::load(&error))
        return StartupError{QStringLiteral("The deployment configuration could not be read"), error};
    GlobalDefine::reset();   // the endpoint bases start from the loaded configuration
    WalletPlatform::install(&app);
    return Config::init([&engine, &shell] {
        // Assigned before start() runs, so the caller holds the shell even when start() answers
        // false.
        shell = std::make_unique<AppShell>(&engine);
        return shell->start(&engine);
    });
}
