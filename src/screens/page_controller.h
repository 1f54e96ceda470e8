#pragma once

#include "screens/screen_context.h"

#include <QFuture>
#include <QHash>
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
class PageController : public ScreenContext
{
    Q_OBJECT

public:
    explicit PageController(QObject *parent = nullptr);

    // The arguments of the route this controller was made for.
    QVariantMap arguments() const { return m_arguments; }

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

    // Opens the QR scanner: the text it read (which may be empty), or a
    // cancelled future when it closed without one. Every scan button of
    // the screens goes through here.
    QFuture<QString> scanQrCode() const;

    // Starts a controller made outside the registry (tests use the fixture).
    void start(const PageServices &services, const QVariantMap &arguments = {});

    // What the opener of this controller's route gets when the route is
    // closed with `closedWith` (by this screen or a screen of its own on
    // top); by default that value. Asked while the controller is still open.
    virtual QVariant resultOf(const QVariant &closedWith) const { return closedWith; }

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

    QVariantMap m_arguments;
    QHash<int, quint64> m_tickets;
};
