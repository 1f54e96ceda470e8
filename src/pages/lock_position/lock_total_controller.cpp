#include "pages/lock_position/lock_total_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "pages/lock_position/free_lock.h"

LockTotalController::LockTotalController(QObject *parent)
    : PageController(parent)
{
}

void LockTotalController::onInit() { getLockStat(); }

QString LockTotalController::lockAmountText() const { return FreeLock::plainNumber(m_lockAmount); }

void LockTotalController::getLockStat()
{
    m_isLoaded = false;
    emit changed();
    const Ticket ticket = takeTicket();
    Async::on(this, Apis::getLockStat()).then([this, ticket](const NetResult<LockTotalDataEntity> &answer) {
        if (!ticket.isCurrent() || !answer.ok())
            return;   // the placeholders stay
        m_lockItemTotal = answer.value().lockItemTotal.value_or(0);
        m_lockAmount = answer.value().lockAmountTotal.value_or(0.0);
        m_isLoaded = true;
        emit changed();
    });
}
