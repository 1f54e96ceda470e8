#include "pages/discover/apply_full_node_third_controller.h"

#include "app/clock.h"
#include "core/async.h"
#include "pages/discover/full_node_kinds.h"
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
            if (!ticket.isCurrent())
                return Async::cancelled<void>();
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
            if (ticket.isCurrent())
                poll();
        });
}

void ApplyFullNodeThirdController::confirmed(const GetFullNodeFirstEntity &record)
{
    stopPolling();
    setCheckStatus(Confirmed);
    FullNodeIndexIdEntity row;
    row.name = FullNodeStepArgs::indexRowName(m_args.benefitAddress, services().session->instanceSymbol());
    const auto stored = services().store->findFullNodeIndexIdByName(row.name);
    if (!stored || !stored->isEmpty())
        return;   // an application already under way keeps its number
    row.indexId = record.id.value_or(0);
    m_args.indexId = row.indexId;
    if (const auto put = services().store->putOneFullNodeIndexIdEntity(row); !put)
        qWarning().noquote() << "full-node index row not stored:" << put.error().detail;
}

void ApplyFullNodeThirdController::stopPolling()
{
    m_polling = false;
    m_overlay.reset();
}

void ApplyFullNodeThirdController::setCheckStatus(Status status)
{
    if (assignAndNotify(m_checkStatus, int(status), &ApplyFullNodeThirdController::checkStatusChanged))
        emit statusKeyChanged();
}

void ApplyFullNodeThirdController::nextAction()
{
    if (m_checkStatus != Confirmed)
        return;
    services().navigator->open(u"/applyFullNodeFour"_s, m_args.toArgs(), this, [this](const QVariant &) { initData(); });
}
