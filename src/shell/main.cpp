#include "app/deploy_config.h"
#include "app/global_define.h"
#include "platform/wallet_platform.h"
#include "shell/app_shell.h"
#include "shell/startup_error_window.h"
#include "state/config.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <memory>
#include <optional>

namespace {

// Everything before the window: the deployment configuration, the wallet
// core's platform services, then the start-up sequence, whose last step
// starts the root view on `engine`.
std::optional<StartupError> start(QGuiApplication &app, QQmlApplicationEngine &engine, std::unique_ptr<AppShell> &shell)
{
    QString error;
    if (!DeployConfig::load(&error))
        return StartupError{QStringLiteral("The deployment configuration could not be read"), error};
    GlobalDefine::reset();   // the endpoint bases start from the loaded configuration
    WalletPlatform::install(&app);
    return Config::init([&engine, &shell] {
        shell = std::make_unique<AppShell>(&engine);
        return shell->start(&engine);
    });
}

}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));

    QQmlApplicationEngine engine;
    std::unique_ptr<AppShell> shell;   // goes before its engine
    if (const auto failed = start(app, engine, shell)) {
        if (!StartupErrorWindow::show(&engine, *failed))
            return 1;
        app.exec();
        return 1;
    }
    return app.exec();
}
