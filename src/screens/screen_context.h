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

    // The kept record of a transaction the screen sends anew (its mail will
    // not land as it stands), the height its verdict judged free for the
    // new one, and whether the kept one counts no more once the new one has
    // left (the user chose to pay again after it). The transaction road
    // reads and clears it.
    struct Replacing
    {
        qint64 recordId = 0;
        qint64 height = 0;
        bool setsAside = false;
    };
    std::optional<Replacing> replacing() const { return m_replacing; }
    void setReplacing(std::optional<Replacing> replacing) { m_replacing = replacing; }

signals:
    void closedChanged();

protected:
    void setServices(const PageServices &services) { m_services = services; }
    // Marks the context closed; false when it already was.
    bool markClosed();

private:
    PageServices m_services;
    bool m_closed = false;
    std::optional<Replacing> m_replacing;
};
