/*
 * Keeps the process-wide notifier in an atomic pointer; post() loads it once, so the null test and
 * the toast call use the same value.
 */
#include "app/notifier.h"

#include "app/translator.h"

#include <atomic>

namespace {
std::atomic<Notifier *> g_shared{nullptr};
}

Notifier *Notifier::shared()
{
    return g_shared.load();
}

void Notifier::setShared(Notifier *notifier)
{
    g_shared.store(notifier);
}

void Notifier::post(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    if (Notifier *notifier = g_shared.load())
        notifier->toast(text);
}

void Notifier::toastKey(const QString &key)
{
    toast(Translator::instance().translate(key));
}
