#include "app/deploy_config.h"
#include "app/global_define.h"
#include "platform/wallet_platform.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QDebug>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));

    QString error;
    if (!DeployConfig::load(&error))
        qWarning().noquote() << error;
    GlobalDefine::reset();   // the endpoint bases start from the loaded configuration
    WalletPlatform::install(&app);

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvid/Shell/Main.qml")));
    return app.exec();
}
