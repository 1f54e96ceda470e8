/*
 * Asks for the node record again and again until it shows the first payment, then lets the user go
 * on to the second. Each poll() starts one look-up and, if the payment is not there yet, calls
 * itself after a delay. The rounds end on confirmation, a failed look-up, the look-up limit or the
 * page closing. A ticket per round keeps an older chain from running beside a newer one.
 */
#include "pages/discover/apply_full_node_third_controller.h"

#include "app/clock.h"
#include "core/async.h"
#include "pages/discover/full_node_index_row.h"
#include "pages/discover/full_node_kinds.h"
#include "pages/discover/full_node_payment.h"
#include "pages/discover/full_node_record.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "store/db_util.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {
enum Lane { PollLane };
}

ApplyFullNodeThirdController::ApplyFullNodeThirdController(QObject *parent)
    : PageController(parent)
{
}

void ApplyFullNodeThirdController::onInit()
{
    m_args = FullNodeStepArgs::fromArgs(arguments(), services().session->walletAddress());
    if (const FullNodeKind *kind = FullNodeKinds::find(m_args.nodeTypeSelect))
        qDebug().noquote() << "full node: waiting for the" << kind->firstCoin << "payment";
    poll();
    // The overlay only for a wait the user would notice.
    Async::on(this, services().clock->delay(kOverlayAfterMs, this)).then([this] {
        // Polling may have ended during the delay, and an overlay raised then would have nothing
        // left to remove it.
        if (m_polling && !m_overlay)
            m_overlay = holdBusy();
    });
}

void ApplyFullNodeThirdController::onClose()
{
    stopPolling();
}

QString ApplyFullNodeThirdController::statusKey() const
{
    switch (m_checkStatus) {
    case Confirmed: return u"check_full_node_success"_s;
    case Waiting: return u"more_loading"_s;
    default: return u"check_full_node_fail"_s;
    }
}

void ApplyFullNodeThirdController::initData()
{
    poll();
}

void ApplyFullNodeThirdController::poll()
{
    if (isClosed())
        return;
    // Tested before a look-up starts, so the last permitted one still gets its full interval
    // before the status becomes GaveUp.
    if (m_checkCount >= kMaxLookups) {
        stopPolling();
        setCheckStatus(GaveUp);
        return;
    }
    m_polling = true;
    ++m_checkCount;
    // A newer round (the page coming back from step 4) replaces this one.
    const Ticket ticket = takeTicket(PollLane);
    Async::on(this, FullNodeLookup::of(m_args.benefitAddress))
        .then([this, ticket](const FullNodeLookup &lookup) {
            // A cancelled future skips the continuation below, so an outdated round ends without
            // touching any state.
            if (!ticket.isCurrent())
                return Async::cancelled<void>();
            // A failed look-up ends the polling but leaves the status as it was.
            if (!lookup.ok) {
                stopPolling();
                return Async::cancelled<void>();
            }
            if (lookup.record && FullNodeKinds::firstPaid(*lookup.record, m_args.nodeTypeSelect) > 0) {
                confirmed(*lookup.record);
                return Async::cancelled<void>();
            }
            // No record yet, or one that does not show the payment yet: the
            // payment may still be settling, so ask again.
            return services().clock->delay(kIntervalMs, this);
        })
        .unwrap()
        .then([this, ticket] {
            // Checked again because a newer round may have started during the delay.
            if (ticket.isCurrent())
                poll();
        });
}

void ApplyFullNodeThirdController::confirmed(const GetFullNodeFirstEntity &record)
{
    stopPolling();
    setCheckStatus(Confirmed);
    if (!record.id)
        return;
    // The record's number is the application's: the steps after pay and
    // activate under it, whatever an earlier row said.
    m_args.indexId = *record.id;
    const QString name = FullNodeStepArgs::indexRowName(m_args.benefitAddress, services().session->instanceSymbol());
    // A failed store is only logged: m_args already carries the number to the next page.
    if (!FullNodeIndexRow::keep(*services().store, name, *record.id))
        qWarning().noquote() << "full-node index row not stored";
}

void ApplyFullNodeThirdController::stopPolling()
{
    // Clearing the flag also stops the delayed callback in onInit from raising the overlay later.
    m_polling = false;
    m_overlay.reset();
}

void ApplyFullNodeThirdController::setCheckStatus(Status status)
{
    // statusKey is derived from the status, so it is announced only when the status really
    // changed.
    if (assignAndNotify(m_checkStatus, int(status), &ApplyFullNodeThirdController::checkStatusChanged))
        emit statusKeyChanged();
}

void ApplyFullNodeThirdController::nextAction()
{
    // Until confirmation m_args may lack the record's number, which the next payment is made
    // under.
    if (m_checkStatus != Confirmed)
        return;
    services().navigator->open(u"/applyFullNodeFour"_s, m_args.toArgs(), this, [this](const QVariant &) { initData(); });
}
