/*
 * Builds the join and leave actions and judges whether a wallet may take them. Both actions come
 * from one shared template and differ in event type, record type, context and message key. The
 * refusal rules turn the node's 10^-9 units into DRAV before comparing them with the limits, and
 * return a toast key or nothing.
 */
#include "pages/chain_homology/consensus_family.h"

#include "core/decimal.h"
#include "net/context_data.h"
#include "net/models/chain_homology_apply_lock_entity.h"
#include "net/models/chain_homology_position_entity.h"
#include "transfer/display_context.h"

using namespace Qt::StringLiterals;

namespace ConsensusFamily {

namespace {

constexpr int kDravDecimals = 9;

// Moves the point nine places left: 1500000000 units become 1.5 DRAV. A missing amount counts as
// 0.
Decimal dravOf(const std::optional<qint64> &units) { return Decimal(units.value_or(0)).movePoint(-kDravDecimals); }

// Holds what join and leave share; the callers must still set context and sentAgainKey.
GovernanceAction familyAction(TxEventType eventType, qint64 tansType, qint64 gas)
{
    GovernanceAction action;
    action.instance = kInstance;
    action.instanceType = InstanceType::Token;
    action.eventType = eventType;
    action.token = 1;
    action.gas = gas;
    // Only the fee leaves the wallet: its TOVC row must cover it.
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), Decimal(0), {u"tovc_not_enough"_s});
    action.record = {tansType, u"CF"_s, kInstance, u"TOVC"_s, 1};
    action.resultFlag = u"isLock"_s;
    action.onePerWallet = true;
    action.sentAgainArgs = {kProjectName};
    return action;
}

}

GovernanceAction join(const QString &address, qint64 gas)
{
    GovernanceAction action = familyAction(TxEventType::DAO_FAMILY_LOCK, 14, gas);
    action.context = ContextData::of(ChainHomologyPositionEntity{kProjectName, address});
    action.sentAgainKey = u"family_join_sent_again"_s;
    return action;
}

GovernanceAction leave(const QString &address, qint64 gas)
{
    GovernanceAction action = familyAction(TxEventType::DAO_FAMILY_UNLOCK, 15, gas);
    action.context = ContextData::of(ChainHomologyApplyLockEntity{address});
    action.sentAgainKey = u"family_leave_sent_again"_s;
    return action;
}

QString joinContextText(const QString &address)
{
    return DisplayContext::governance(InstanceType::Token, TxEventType::DAO_FAMILY_LOCK, kInstance,
                                      DisplayContext()
                                          .text(u"deviceProjectName"_s, kProjectName)
                                          .text(u"walletAddress"_s, address))
        .toString();
}

// The text names the join transaction, while the context built by leave() carries the wallet
// address: the two are not the same data.
QString leaveContextText(const QString &joinTx)
{
    return DisplayContext::governance(InstanceType::Token, TxEventType::DAO_FAMILY_UNLOCK, kInstance,
                                      DisplayContext().text(u"hash"_s, joinTx))
        .toString();
}

std::optional<QString> joinVoteRefusal(const std::optional<qint64> &voteUnits)
{
    // 999999999999 units are 999.999999999 DRAV, cut to 999 and refused; 1000000000000 units give
    // exactly 1000 and pass.
    if (voteUnits && dravOf(voteUnits).integerPart() < BigInteger(kJoinVotes))
        return u"vote_amount_limit"_s;
    return std::nullopt;
}

std::optional<QString> leaveRefusal(const ChainHomologyMember &member)
{
    // No cut here: 1999.5 DRAV is refused and exactly 2000 passes. Missing votes or days count as
    // 0 and are refused.
    if (dravOf(member.consensusVoteAmount) < Decimal(kLeaveVotes))
        return u"vote_amount_limit_than"_s;
    if (member.qualifiedDays.value_or(0) < kLeaveDays)
        return u"day_limit_than"_s;
    return std::nullopt;
}

// 1999999999999 units give "1999", never rounded up to 2000, so the text does not suggest a limit
// has been reached when it has not.
QString wholeDrav(const std::optional<qint64> &units) { return dravOf(units).integerPart().toString(); }

}
