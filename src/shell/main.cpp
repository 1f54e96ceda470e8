#include "shell/app_shell.h"
#include "shell/app_start.h"
#include "shell/startup_error_window.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <memory>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));

    QQmlApplicationEngine engine;
    std::unique_ptr<AppShell> shell;   // goes before its engine
    if (const auto failed = startApplication(app, engine, shell)) {
        if (!StartupErrorWindow::show(&engine, *failed))
            return 1;
        app.exec();
        return 1;
    }
    return app.exec();
}
