/*
 * Runs a screen controller from its services and arguments to its close, and tells current
 * requests from overtaken ones. Services are stored before onInit() runs, so that hook may already
 * use them. Tickets compare their number with the lane's latest, and closing makes them all stale.
 */
#include "ui/navigation/page_controller.h"

#include "core/async.h"
#include "ui/navigation/navigator.h"

PageController::PageController(QObject *parent)
    : QObject(parent)
{
}

bool PageController::Ticket::isCurrent() const
{
    // A default-made ticket has no owner and is never current. With two tickets taken in lane 0,
    // the lane holds 2, so the first, numbered 1, is stale.
    return m_owner && !m_owner->m_closed && m_owner->m_tickets.value(m_lane) == m_generation;
}

PageController::Ticket PageController::takeTicket(int lane)
{
    Ticket ticket;
    ticket.m_owner = this;
    ticket.m_lane = lane;
    ticket.m_generation = ++m_tickets[lane];
    return ticket;
}

PageController::BusyHold PageController::holdBusy(const QString &textKey) const
{
    return std::make_shared<BusyScope>(m_services.busy, textKey);
}

PageController::BusyHold PageController::holdLoadingView() const
{
    return std::make_shared<BusyScope>(m_services.loadingView);
}

QFuture<QString> PageController::scanQrCode() const
{
    if (!m_services.navigator)
        return Async::cancelled<QString>();
    return m_services.navigator->openForResult(QStringLiteral("/scanner")).then([](const QVariant &read) {
        // The type decides, not the content: an empty string is still a reading, while any other
        // type means cancelled.
        if (read.typeId() != QMetaType::QString)
            return Async::cancelled<QString>();
        return QtFuture::makeReadyFuture(read.toString());
    }).unwrap();
}

void PageController::start(const PageServices &services, const QVariantMap &arguments)
{
    m_services = services;
    init(arguments);
}

void PageController::init(const QVariantMap &arguments)
{
    m_arguments = arguments;
    onInit();
}

void PageController::close()
{
    if (m_closed)
        return;
    // Set before the signal and onClose(), so both already see the controller as closed and a
    // nested close() returns at once.
    m_closed = true;
    emit closedChanged();
    onClose();
}
