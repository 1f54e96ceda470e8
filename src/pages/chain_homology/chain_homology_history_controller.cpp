/*
 * Keeps two membership lists and leads a member through leaving. Each list load marks its tab as
 * loading and then either fills it or marks it failed. Leaving takes two calls: appLockAction
 * checks the card, reads the fee and remembers the member, then applyLock builds the action from
 * that fee and sends it. The remembered member links the two, so applyLock does nothing before a
 * successful appLockAction. Tickets drop outdated answers in each lane.
 */
#include "pages/chain_homology/chain_homology_history_controller.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/chain_homology/consensus_family.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "transfer/governance_action.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

namespace {

// Ticket lanes: a reload of a list drops the answer of the one before.
constexpr int kMineLane = 0;
// Each tab needs its own lane, because onInit starts both loads at once and the second would
// otherwise void the first.
constexpr int kAllLane = 1;
constexpr int kUnlockLane = 2;

}

ChainHomologyHistoryController::ChainHomologyHistoryController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    // Handed over as a function, so the word for "day" is translated when it is asked for, not
    // here.
    const auto dayText = [this] { return services().translator->translate(u"str_day"_s); };
    m_mine = new FamilyTabState(true, dayText, this);
    m_all = new FamilyTabState(false, dayText, this);
}

void ChainHomologyHistoryController::onInit()
{
    getLockPositionList(Mine);
    getLockPositionList(All);
}

QStringList ChainHomologyHistoryController::tabTitles() { return {u"my_consensus"_s, u"all_consensus"_s}; }

QString ChainHomologyHistoryController::walletAddress() const { return services().session->walletAddress(); }

QString ChainHomologyHistoryController::unlockFeeText() const { return m_fee->unitsText() + u" TOVC"_s; }

QString ChainHomologyHistoryController::unlockFiatText() const { return m_fee->fiatText(); }

// Before a member has been chosen the context is built with an empty hash.
QString ChainHomologyHistoryController::unlockContext() const
{
    return ConsensusFamily::leaveContextText(m_leaving ? m_leaving->joinTx.value_or(QString()) : QString());
}

void ChainHomologyHistoryController::getLockPositionList(int kind)
{
    // Any kind other than Mine loads the full list.
    const bool mine = kind == Mine;
    const Ticket ticket = takeTicket(mine ? kMineLane : kAllLane);
    FamilyTabState *tab = mine ? m_mine : m_all;
    tab->startLoad();
    Async::on(this, Apis::getChainHomologyList(mine ? Apis::ListKind::Mine : Apis::ListKind::All))
        .then([tab, ticket](const NetResult<ChainHomologyListEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            if (!answer.ok()) {
                tab->failLoad();   // the rows stay; the client has told a transport failure
                return;
            }
            tab->setMembers(answer.value().data.value_or(QList<ChainHomologyListEntity::Data>()));
        });
}

void ChainHomologyHistoryController::updateSelectIndex(int index)
{
    if (index != Mine && index != All)
        return;
    if (index != m_selectIndex) {
        m_selectIndex = index;
        emit selectIndexChanged();
    }
    // Runs even if the index did not change, so choosing the open tab again refreshes it.
    getLockPositionList(index);
}

void ChainHomologyHistoryController::appLockAction(int row)
{
    if (row < 0 || row >= m_mine->members().size())
        return;
    // A copy, since the list may be loaded again while the fee is on its way and the row could
    // then mean another member.
    const ChainHomologyListEntity::Data member = m_mine->members().at(row);
    if (const auto refusal = ConsensusFamily::leaveRefusal(member)) {
        services().notifier->toastKey(*refusal);
        return;
    }
    const Ticket ticket = takeTicket(kUnlockLane);
    // The continuation captures the hold, which keeps the loading view up while the fee is being
    // read.
    BusyHold view = holdLoadingView();
    Async::on(this, m_fee->reload(ConsensusFamily::kInstance))
        .then([this, member, ticket, view](bool feeCame) {
            if (!ticket.isCurrent() || !feeCame)
                return;   // no sheet; the client has told a transport failure
            // Set before the signals, because unlockContext reads it as soon as unlockChanged
            // makes the sheet's bindings look again.
            m_leaving = member;
            emit unlockChanged();
            emit unlockSheetRequested();
        });
}

void ChainHomologyHistoryController::applyLock()
{
    if (!m_leaving)
        return;
    // The chosen member is not passed on: the leave names only the wallet, and the join
    // transaction serves the sheet's text.
    GovernanceAction action = ConsensusFamily::leave(walletAddress(), m_fee->units());
    action.followUp = [this] { getLockPositionList(Mine); };
    GovernanceRoad::travel(*this, action, services().session->wallet());
}

void ChainHomologyHistoryController::countAction() { services().navigator->open(u"/chainHomologyTotal"_s); }
