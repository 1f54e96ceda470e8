/*
 * Turns toast requests into a signal of one process-wide object, which C++ and QML share.
 */
#include "kit/toast_host.h"

#include "kit/cpp_owned.h"

ToastHost *ToastHost::instance()
{
    static ToastHost host;
    return &host;
}

ToastHost *ToastHost::create(QQmlEngine *, QJSEngine *)
{
    return cppOwned(instance());
}

void ToastHost::show(const QString &text, int durationMs)
{
    if (text.trimmed().isEmpty())
        return;
    // A zero or negative duration becomes 2000 ms.
    emit toastRequested(text, durationMs > 0 ? durationMs : DefaultDurationMs);
}
