/*
 * Drives the join screen: it quotes the fee, shows the TOVC balance and carries out the join.
 * Opening the page starts the fee and balance reads side by side. A confirm asks the node three
 * questions in turn, and only when all of them pass does it build a governance action and hand it
 * to the road. Answers come back asynchronously, so each request takes a ticket and a late answer
 * with an outdated ticket is dropped. The balance line is fed both by the page's own read and by
 * the rows the road returns.
 */
#include "pages/chain_homology/chain_homology_controller.h"

#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "net/models/my_vote_list_entity.h"
#include "pages/chain_homology/consensus_family.h"
#include "screens/navigator.h"
#include "state/global_lists.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "transfer/governance_action.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

// Ticket lanes.
constexpr int kBalanceLane = 1;
// Kept apart from the balance lane, so that reading the balance again does not make a join in
// progress stale.
constexpr int kJoinLane = 2;

// The wallet's vote in 10^-9 coin as the node has it; nothing when it has
// none. An unreadable record counts as none: the chain checks the vote again.
std::optional<qint64> voteUnits(const std::optional<Json> &record)
{
    // No record stays distinct from a vote of zero: joinVoteRefusal lets the first pass and
    // refuses the second.
    if (!record)
        return std::nullopt;
    try {
        // A record without an amount becomes 0, and so is refused as too small a vote.
        return MyVoteListEntity::fromJson(*record).amount.value_or(0);
    } catch (const JsonTypeError &error) {
        qWarning().noquote() << "account vote unreadable:" << error.what();
        return std::nullopt;
    }
}

}

ChainHomologyController::ChainHomologyController(QObject *parent)
    : PageController(parent)
    , m_fee(new FeeQuote(this))
{
    // The getters read straight from the fee quote, so its signals are passed on under this
    // class's names; without that, bindings would keep the old fee.
    connect(m_fee, &FeeQuote::loadedChanged, this, &ChainHomologyController::isGasLoadedChanged);
    connect(m_fee, &FeeQuote::unitsChanged, this, &ChainHomologyController::gasAmountChanged);
    connect(m_fee, &FeeQuote::unitsTextChanged, this, &ChainHomologyController::gasAmountTextChanged);
    connect(m_fee, &FeeQuote::fiatTextChanged, this, &ChainHomologyController::gasPriceTextChanged);
}

void ChainHomologyController::onInit()
{
    getFee();
    getUsedTokenBalance();
}

QString ChainHomologyController::walletAddress() const { return services().session->walletAddress(); }

QString ChainHomologyController::displayContext() const { return ConsensusFamily::joinContextText(walletAddress()); }

QString ChainHomologyController::joinVotes() { return QString::number(ConsensusFamily::kJoinVotes); }

QString ChainHomologyController::leaveVotes() { return QString::number(ConsensusFamily::kLeaveVotes); }

// A failed fee stays unknown; the client has told a transport failure.
void ChainHomologyController::getFee() { m_fee->reload(ConsensusFamily::kInstance); }

void ChainHomologyController::getUsedTokenBalance()
{
    // The flag drops only if it was set, so the first load sends no needless change signal.
    if (m_isBalanceLoaded) {
        m_isBalanceLoaded = false;
        emit isBalanceLoadedChanged();
    }
    const Ticket ticket = takeTicket(kBalanceLane);
    Async::on(this, WalletBalances::of(services().session->wallet(), ConsensusFamily::kInstance))
        .then([this, ticket](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            // A failed answer is turned into empty rows, which leave the shown balance as it was.
            // The loaded flag is set even so: it tells that the read has ended, not that it
            // succeeded.
            showBalanceOf(answer.ok() ? answer.value().data.value_or(BalanceRule::Rows()) : BalanceRule::Rows());
            m_isBalanceLoaded = true;
            emit isBalanceLoadedChanged();
        });
}

// Runs the checks as one chain: membership, voting enabled, then the wallet's vote. A step that
// stops the join returns a cancelled future, which makes the later steps be skipped, so
// chainHomologyAction is reached only from the last one.
void ChainHomologyController::submitAction()
{
    // Held over the three questions; let go before the road, which holds its own.
    auto hold = std::make_shared<BusyHold>(holdBusy());
    const Ticket ticket = takeTicket(kJoinLane);
    // This resets the one hold that all steps share, not just a copy of the pointer, so the page
    // is free again before the toast shows.
    const auto refuse = [this, hold](const QString &key) {
        hold->reset();
        services().notifier->toastKey(key);
    };
    Async::on(this, Apis::getChainHomology())
        .then([ticket, refuse](const NetResult<std::optional<Json>> &membership) {
            // A stale ticket or a failed answer ends the chain without a toast from here; only a
            // real refusal goes through refuse.
            if (!ticket.isCurrent() || !membership.ok())
                return Async::cancelled<NetResult<VoteStatusDataEntity>>();
            if (membership.value()) {
                refuse(u"have_joined_consensus_family"_s);
                return Async::cancelled<NetResult<VoteStatusDataEntity>>();
            }
            return Apis::submitVoteStatus();
        })
        .unwrap()
        .then([ticket, refuse](const NetResult<VoteStatusDataEntity> &status) {
            if (!ticket.isCurrent() || !status.ok())
                return Async::cancelled<NetResult<std::optional<Json>>>();
            // A missing flag counts as voting not enabled.
            if (!status.value().isVoted.value_or(false)) {
                refuse(u"not_enable_vote"_s);
                return Async::cancelled<NetResult<std::optional<Json>>>();
            }
            return Apis::getAccountVote();
        })
        .unwrap()
        .then([this, ticket, hold](const NetResult<std::optional<Json>> &vote) {
            // Released before any check, so that a stale or failed answer frees the page as well.
            hold->reset();
            if (!ticket.isCurrent() || !vote.ok())
                return;
            if (const auto refusal = ConsensusFamily::joinVoteRefusal(voteUnits(vote.value()))) {
                services().notifier->toastKey(*refusal);
                return;
            }
            chainHomologyAction();
        });
}

// Takes the fee as quoted at this moment. The follow-up opens the family list first and then
// refreshes this page behind it.
void ChainHomologyController::chainHomologyAction()
{
    GovernanceAction action = ConsensusFamily::join(walletAddress(), m_fee->units());
    if (!m_fee->isLoaded())
        action.gas.reset();   // refused before the gate: the fee never came
    action.followUp = [this] {
        consensusListAction();
        getFee();
        getUsedTokenBalance();
    };
    Async::on(this, GovernanceRoad::travel(*this, action, services().session->wallet()))
        .then([this](const TransactionOutcome &outcome) {
            // The balance follows the fresh TOVC row the road read.
            showBalanceOf(outcome.balances.value_or(BalanceRule::Rows()));
        });
}

// The last TOVC row of an answer sets the balance line; none leaves it.
void ChainHomologyController::showBalanceOf(const BalanceRule::Rows &rows)
{
    // Nothing is signalled when no native row is found or the text is the same, so the first "-"
    // stays until a balance has come.
    const auto text = BalanceRule::balanceText(rows, GovernanceAction::nativeRow());
    if (!text || *text == m_balanceText)
        return;
    m_balanceText = *text;
    emit balanceTextChanged();
}

void ChainHomologyController::consensusListAction() { services().navigator->open(u"/chainHomologyHistory"_s); }
