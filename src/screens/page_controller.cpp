/*
 * Gives a controller its beginning and end and tells fresh requests from overtaken ones. start()
 * stores the services before init() stores the arguments and calls onInit(), so both are readable
 * there; close() lets onClose() run on the first call only.
 */
#include "screens/page_controller.h"

#include "core/async.h"
#include "screens/navigator.h"

PageController::PageController(QObject *parent)
    : ScreenContext(parent)
{
}

bool PageController::Ticket::isCurrent() const
{
    return m_owner && !m_owner->isClosed() && m_owner->m_tickets.value(m_lane) == m_generation;
}

PageController::Ticket PageController::takeTicket(int lane)
{
    Ticket ticket;
    ticket.m_owner = this;
    ticket.m_lane = lane;
    // A lane starts at 0, so two tickets carry 1 and 2: the second makes the first stale and
    // leaves other lanes alone.
    ticket.m_generation = ++m_tickets[lane];
    return ticket;
}

QFuture<QString> PageController::scanQrCode() const
{
    if (!services().navigator)
        return Async::cancelled<QString>();
    return services().navigator->openForResult(QStringLiteral("/scanner")).then([](const QVariant &read) {
        if (read.typeId() != QMetaType::QString)
            return Async::cancelled<QString>();
        return QtFuture::makeReadyFuture(read.toString());
    }).unwrap();
}

void PageController::start(const PageServices &services, const QVariantMap &arguments)
{
    setServices(services);
    init(arguments);
}

void PageController::init(const QVariantMap &arguments)
{
    m_arguments = arguments;
    onInit();
}

void PageController::close()
{
    if (markClosed())
        onClose();
}
