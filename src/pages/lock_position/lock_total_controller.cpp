/*
 * Asks the node for the lock totals when the controller starts and again on each getLockStat call,
 * then publishes the numbers and their texts. The loaded flag drops before the question and rises
 * only after both numbers are in place.
 */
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
    assignAndNotify(m_isLoaded, false, &LockTotalController::isLoadedChanged);
    const Ticket ticket = takeTicket();
    Async::on(this, Apis::getLockStat()).then([this, ticket](const NetResult<LockTotalDataEntity> &answer) {
        // A newer call takes a newer ticket, so a late answer to the older one is dropped.
        if (!ticket.isCurrent() || !answer.ok())
            return;   // the placeholders stay
        if (assignAndNotify(m_lockItemTotal, answer.value().lockItemTotal.value_or(0),
                            &LockTotalController::lockItemTotalChanged))
            emit lockItemTextChanged();
        // Taken before the assignment, since lockAmountText reads m_lockAmount; two different
        // numbers may still give the same text.
        const QString amountText = lockAmountText();
        if (assignAndNotify(m_lockAmount, answer.value().lockAmountTotal.value_or(0.0),
                            &LockTotalController::lockAmountChanged)
            && lockAmountText() != amountText)
            emit lockAmountTextChanged();
        assignAndNotify(m_isLoaded, true, &LockTotalController::isLoadedChanged);
    });
}
