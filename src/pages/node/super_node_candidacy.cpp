/*
 * Builds the complete governance action for a candidacy, ready for the road to send, without
 * sending anything itself.
 */
#include "pages/node/super_node_candidacy.h"

#include "net/context_data.h"
#include "net/models/wallet_vote_apply_entity.h"

using namespace Qt::StringLiterals;

namespace SuperNodeCandidacy {

GovernanceAction apply(const QString &address, qint64 gas)
{
    GovernanceAction action;
    action.instance = kInstance;
    action.instanceType = InstanceType::DApp;
    action.eventType = TxEventType::SUPERNODE_CANDIDATE;
    action.token = 1;
    action.amount = Decimal(kPledgeCoins);
    action.context = ContextData::of(WalletVoteApplyEntity{address});
    action.gas = gas;
    // Uses action.amount, so the amount must be set before this line.
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), action.amount, {u"tovc_not_enough"_s});
    // Kind 9 is the one the node routes register as "apply_candidate"; the last value repeats
    // action.token.
    action.record = {9, u"VOTE"_s, kInstance, u"TOVC"_s, 1};
    action.resultFlag = u"isApply"_s;
    action.onePerWallet = true;
    action.sentAgainKey = u"candidacy_sent_again"_s;
    // Pledge first, then address: the order of the arguments for the text of sentAgainKey.
    action.sentAgainArgs = {action.amount.toString(), address};
    return action;
}

}
