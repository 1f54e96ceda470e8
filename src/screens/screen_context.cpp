/*
 * Hands out shared holds on the overlay and loading-view states, a new BusyScope for each call,
 * and makes closing a one-way step.
 */
#include "screens/screen_context.h"

ScreenContext::ScreenContext(QObject *parent)
    : QObject(parent)
{
}

ScreenContext::ScreenContext(const PageServices &services, QObject *parent)
    : QObject(parent), m_services(services)
{
}

ScreenContext::BusyHold ScreenContext::holdBusy(const QString &textKey) const
{
    return std::make_shared<BusyScope>(m_services.busy, textKey);
}

ScreenContext::BusyHold ScreenContext::holdLoadingView() const
{
    return std::make_shared<BusyScope>(m_services.loadingView);
}

bool ScreenContext::markClosed()
{
    if (m_closed)
        return false;
    // Set before the signal, so a slot that asks isClosed() or calls markClosed() again finds the
    // context closed.
    m_closed = true;
    emit closedChanged();
    return true;
}
