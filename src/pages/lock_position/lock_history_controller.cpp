/*
 * Loads the two lock lists and runs the unlock of one own lock. A load of the own list starts a
 * walk that asks the node about its locks in turn. An unlock goes through getUnlockStatus, which
 * keeps the lock in m_unlocking, reads the fee and then asks the page for the sheet; applyLock
 * builds the action from that kept lock and does nothing without one. Tickets, one lane per task,
 * drop answers that a newer request has overtaken.
 */
#include "pages/lock_position/lock_history_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/lock_position/free_lock.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "transfer/governance_action.h"

using namespace Qt::StringLiterals;

namespace {

// Ticket lanes: a reload of a list drops the answers of the one before.
constexpr int kMineLane = 0;
constexpr int kAllLane = 1;
// A lane of its own, so reloading a list does not cancel an unlock question under way, while a
// second question replaces the first.
constexpr int kUnlockLane = 2;

}

LockHistoryController::LockHistoryController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    // Passed as a callable, not a finished text, so the translation is looked up at the time of
    // the call.
    const auto dayText = [this] { return services().translator->translate(u"str_day"_s); };
    m_mine = new LockTabState(true, dayText, this);
    m_all = new LockTabState(false, dayText, this);
}

void LockHistoryController::onInit()
{
    getLockPositionList(Mine);
    getLockPositionList(All);
}

QStringList LockHistoryController::tabTitles() { return {u"my_lock_position"_s, u"all_lock_position"_s}; }

QString LockHistoryController::walletAddress() const { return services().session->walletAddress(); }

QString LockHistoryController::unlockFeeText() const { return m_fee->unitsText() + u" TOVC"_s; }

QString LockHistoryController::unlockFiatText() const { return m_fee->fiatText(); }

QString LockHistoryController::unlockContext() const
{
    return FreeLock::unlockContextText(m_unlocking ? m_unlocking->hash.value_or(QString()) : QString());
}

void LockHistoryController::getLockPositionList(int kind)
{
    const bool mine = kind == Mine;
    const Ticket ticket = takeTicket(mine ? kMineLane : kAllLane);
    LockTabState *tab = mine ? m_mine : m_all;
    tab->startLoad();
    Async::on(this, Apis::getLockPositionList(mine ? Apis::ListKind::Mine : Apis::ListKind::All))
        .then([this, mine, tab, ticket](const NetResult<LockPositionListEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            if (!answer.ok()) {
                tab->failLoad();   // the rows stay; the client has told a transport failure
                return;
            }
            // An answer without data empties the list, unlike a failed one.
            tab->setLocks(answer.value().data.value_or(QList<LockPositionListEntity::Data>()));
            if (mine)
                askUnlockable(0, ticket);
        });
}

// One lock after another; a newer load of the own list ends this walk.
void LockHistoryController::askUnlockable(int index, const Ticket &walk)
{
    // Ends the walk: with three locks, indexes 0 to 2 are asked and index 3 returns; an empty list
    // asks nothing.
    if (index >= m_mine->locks().size())
        return;
    const QString hash = m_mine->locks().at(index).hash.value_or(QString());
    Async::on(this, Apis::getUnlockStatus(hash))
        .then([this, index, walk](const NetResult<std::optional<bool>> &answer) {
            // One failed answer stops the walk, leaving the later locks unasked until the next
            // load.
            if (!walk.isCurrent() || !answer.ok())
                return;
            m_mine->setUnlockable(index, answer.value());
            askUnlockable(index + 1, walk);
        });
}

void LockHistoryController::loadMore(int kind) { (kind == Mine ? m_mine : m_all)->showMore(); }

void LockHistoryController::updateSelectIndex(int index)
{
    if (index == Mine || index == All)
        getLockPositionList(index);
}

void LockHistoryController::getUnlockStatus(int row)
{
    if (row < 0 || row >= m_mine->locks().size())
        return;
    // A copy, because a reload may replace the rows while the node is being asked, and the row
    // number could then mean another lock.
    const LockPositionListEntity::Data lock = m_mine->locks().at(row);
    // The unlock names the lock by its hash: without one the chain could
    // not tell which lock, so it is refused here, before the gate.
    if (lock.hash.value_or(QString()).isEmpty()) {
        services().notifier->toastKey(u"lock_hash_missing"_s);
        return;
    }
    const Ticket ticket = takeTicket(kUnlockLane);
    // Both continuations capture the hold, so it lasts through the fee step and not just the
    // status question.
    BusyHold view = holdLoadingView();
    Async::on(this, Apis::getUnlockStatus(*lock.hash))
        .then([this, lock, ticket, view](const NetResult<std::optional<bool>> &status) {
            // A failed call or an answer without a value ends here without a toast from this
            // method; a clear "no" gets one below. The false tells the last step not to open the
            // sheet.
            if (!ticket.isCurrent() || !status.ok() || !status.value())
                return QtFuture::makeReadyFuture(false);
            if (!*status.value()) {
                services().notifier->toastKey(u"apply_unlock_failed"_s);
                return QtFuture::makeReadyFuture(false);
            }
            m_unlocking = lock;
            return m_fee->reload(FreeLock::kInstance);
        })
        .unwrap()
        .then([this, ticket, view](bool feeCame) {
            // Checked again, since a newer question may have started while the fee was loading.
            if (!ticket.isCurrent() || !feeCame || !m_unlocking)
                return;
            // Comes before the sheet request so that the fee and context bindings are up to date
            // when the sheet opens.
            emit unlockChanged();
            emit unlockSheetRequested();
        });
}

void LockHistoryController::applyLock()
{
    if (!m_unlocking)
        return;
    GovernanceAction action = FreeLock::unlock(*m_unlocking, m_fee->units());
    action.followUp = [this] { getLockPositionList(Mine); };
    GovernanceRoad::travel(*this, action, services().session->wallet());
}

void LockHistoryController::countAction() { services().navigator->open(u"/lockTotal"_s); }
