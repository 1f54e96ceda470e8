#pragma once

#include "ui/navigation/busy_state.h"
#include "ui/navigation/page_services.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <utility>

// Base of every screen controller. The controller registry makes it at the
// first lookup, hands it the services and the arguments of the route on top
// and runs onInit(); when that route is gone it sets the closed flag and
// runs onClose() once. Constructors take no arguments and never touch QML
// types.
//
// Asynchronous work chains futures with Async::on(this, future).then(...),
// so nothing runs for a controller that is gone; takeTicket() drops answers a newer request
// has overtaken, holdBusy() keeps the loading overlay up while it is held.
class PageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    explicit PageController(QObject *parent = nullptr);

    // The arguments of the route this controller was made for.
    QVariantMap arguments() const { return m_arguments; }
    bool isClosed() const { return m_closed; }
    const PageServices &services() const { return m_services; }

    // One request of a kind (`lane`); it is current until the next ticket
    // of that lane is taken or the controller closes or goes.
    class Ticket
    {
    public:
        bool isCurrent() const;

    private:
        friend class PageController;
        QPointer<const PageController> m_owner;
        int m_lane = 0;
        quint64 m_generation = 0;
    };
    Ticket takeTicket(int lane = 0);

    // The loading overlay, up while any copy of the hold lives (capture it
    // in the continuations that end the work); it shows the text of
    // `textKey`, what the user waits for. Route changes leave it up; a
    // dialog on top covers it until the dialog goes.
    using BusyHold = std::shared_ptr<BusyScope>;
    BusyHold holdBusy(const QString &textKey = QString::fromLatin1(BusyState::DefaultTextKey)) const;
    // The loading view the same way (work a page starts while it opens).
    BusyHold holdLoadingView() const;

    // Opens the QR scanner: the text it read (which may be empty), or a
    // cancelled future when it closed without one. Every scan button of
    // the screens goes through here.
    QFuture<QString> scanQrCode() const;

    // Starts a controller made outside the registry (tests use the fixture).
    void start(const PageServices &services, const QVariantMap &arguments = {});

signals:
    void closedChanged();

protected:
    virtual void onInit() {}
    virtual void onClose() {}

    // Stores a property's new value and emits its NOTIFY signal only when
    // the value differs, so a binding wakes for its own property alone.
    // Answers whether it changed.
    template<typename Owner, typename Field, typename Value>
    bool assignAndNotify(Field &field, Value &&value, void (Owner::*notify)())
    {
        if (field == value)
            return false;
        field = std::forward<Value>(value);
        emit(static_cast<Owner *>(this)->*notify)();
        return true;
    }

private:
    friend class ControllerRegistry;
    void init(const QVariantMap &arguments);
    void close();

    PageServices m_services;
    QVariantMap m_arguments;
    QHash<int, quint64> m_tickets;
    bool m_closed = false;
};
