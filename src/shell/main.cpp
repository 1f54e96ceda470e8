#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "platform/wallet_platform.h"
#include "shell/app_shell.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));

    QString error;
    if (!DeployConfig::load(&error))
        qWarning().noquote() << error;
    if (!GlobalDataSp::init())
        qWarning() << "The settings store did not open; defaults apply";
    GlobalDefine::reset();   // the endpoint bases start from the loaded configuration
    WalletPlatform::install(&app);

    QQmlApplicationEngine engine;
    AppShell shell(&engine);
    if (!shell.start(&engine))
        return 1;
    return app.exec();
}
