#include "kit/toast_host.h"

#include <QJSEngine>

ToastHost *ToastHost::instance()
{
    static ToastHost host;
    return &host;
}

ToastHost *ToastHost::create(QQmlEngine *, QJSEngine *)
{
    ToastHost *host = instance();
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

void ToastHost::show(const QString &text, int durationMs)
{
    if (text.trimmed().isEmpty())
        return;
    emit toastRequested(text, durationMs > 0 ? durationMs : DefaultDurationMs);
}
