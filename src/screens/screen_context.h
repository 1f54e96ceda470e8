#pragma once

#include "screens/busy_state.h"
#include "screens/page_services.h"

#include <QObject>
#include <memory>
#include <optional>

// What work run for a screen needs of it: the services, the loading
// overlay and view, and whether the screen has closed. Every page
// controller is one; the browser's bridge keeps one per page visit. Work
// chained with Async::on(context, ...) ends when the context goes, and the
// transaction road stops at its next step once the context has closed.
class ScreenContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    explicit ScreenContext(QObject *parent = nullptr);
    explicit ScreenContext(const PageServices &services, QObject *parent = nullptr);

    const PageServices &services() const { return m_services; }
    bool isClosed() const { return m_closed; }

    // The loading overlay, up while any copy of the hold lives (capture it
    // in the continuations that end the work); it shows the text of
    // `textKey`, what the user waits for. Route changes leave it up; a
    // dialog on top covers it until the dialog goes.
    using BusyHold = std::shared_ptr<BusyScope>;
    BusyHold holdBusy(const QString &textKey = QString::fromLatin1(BusyState::DefaultTextKey)) const;
    // The loading view the same way (work a page starts while it opens).
    BusyHold holdLoadingView() const;

signals:
    void closedChanged();

protected:
    void setServices(const PageServices &services) { m_services = services; }
    // Marks the context closed; false when it already was.
    bool markClosed();

private:
    PageServices m_services;
    bool m_closed = false;
};
