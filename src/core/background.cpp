/*
 * Compares the current thread with the application object's thread and throws on a match; without
 * an application object, the call passes.
 */
#include "core/background.h"

#include "core/core_error.h"

#include <QCoreApplication>
#include <QThread>

namespace Background {

void requireWorkerThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        throw CoreError(QStringLiteral("Key derivation must not run on the UI thread."));
}

}
