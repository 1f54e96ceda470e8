/*
 * Logs a start-up error, then loads a QML window that shows its step and detail.
 */
#include "shell/startup_error_window.h"

#include "shell/app_shell.h"

#include <QDebug>
#include <QQmlApplicationEngine>

using namespace Qt::StringLiterals;

bool StartupErrorWindow::show(QQmlApplicationEngine *engine, const StartupError &error)
{
    qCritical().noquote() << "Start-up failed:" << error.text();
    AppShell::prepareEngine(engine);
    engine->setInitialProperties({{u"message"_s, error.step}, {u"detail"_s, error.detail}});
    // load() returns nothing and the engine may already have root objects, so success is read from
    // a growing count.
    const qsizetype before = engine->rootObjects().size();
    engine->load(QUrl(u"qrc:/qt/qml/Corvid/Shell/StartupErrorWindow.qml"_s));
    return engine->rootObjects().size() > before;
}
