/*
 * Brings the process up in a fixed order: browser preparation, application object, engine, claim
 * on the data folder, start-up sequence, event loop. Only the first claim goes on to start-up. A
 * start that raised the running wallet ends with 0, while an unreachable owner or a failed
 * start-up shows an error window, if it loads, and ends with 1.
 */
#include "browser/browser_start.h"
#include "shell/app_shell.h"
#include "shell/app_start.h"
#include "shell/single_instance.h"
#include "shell/startup_error_window.h"
#include "store/db_util.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>

#include <memory>

namespace {

// Another start on this data folder asked for the wallet: its window comes
// to the front, restored if it was minimised.
void bringToFront(QQmlApplicationEngine &engine)
{
    for (QObject *root : engine.rootObjects()) {
        if (auto *window = qobject_cast<QWindow *>(root)) {
            // Clears only the minimised bit, so a window that was maximised before it was
            // minimised comes back maximised.
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->requestActivate();
        }
    }
}

}

int main(int argc, char *argv[])
{
    BrowserStart::prepare();   // the web engine starts before the application object
    QGuiApplication app(argc, argv);
    // Qt derives its default settings and data locations from these names, so they are set before
    // the data folder is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvid"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVID_VERSION));

    QQmlApplicationEngine engine;
    SingleInstance instance(DBUtil::defaultFolder());
    switch (instance.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::Raised:
        qInfo().noquote() << "A wallet already runs on" << instance.dataFolder() << "- it was brought to the front";
        return 0;
    case SingleInstance::Claim::Running:
        if (!StartupErrorWindow::show(&engine, {QStringLiteral("A Corvid wallet is already running on this data folder"),
                                                instance.dataFolder()}))
            return 1;
        app.exec();
        return 1;
    }
    // The instance is declared after the engine and so destroyed before it, which keeps the
    // captured reference valid. A request handled before a root window exists raises nothing.
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [&engine] { bringToFront(engine); });

    std::unique_ptr<AppShell> shell;   // goes before its engine
    if (const auto failed = startApplication(app, engine, shell)) {
        if (!StartupErrorWindow::show(&engine, *failed))
            return 1;
        app.exec();
        return 1;
    }
    return app.exec();
}
