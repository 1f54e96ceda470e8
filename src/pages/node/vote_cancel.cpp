/*
 * Builds the governance action that cancels a vote by its code; it moves no coins, so only the fee
 * has to be covered.
 */
#include "pages/node/vote_cancel.h"

#include "net/context_data.h"
#include "net/models/wallet_vote_cancel_entity.h"

using namespace Qt::StringLiterals;

namespace VoteCancel {

GovernanceAction action(const QString &voteCode, const VotedCoin &coin, qint64 gas)
{
    GovernanceAction action;
    action.instance = kInstance;
    action.instanceType = InstanceType::DApp;
    action.eventType = TxEventType::SUPERNODE_CANCEL;
    action.token = kToken;
    action.gas = gas;
    action.context = ContextData::of(WalletVoteCancelEntity{voteCode});
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), Decimal(0), {u"tovc_not_enough"_s});
    // The token is dereferenced only under this check. Kind 10 is the one the node routes register
    // as "cancel_vote".
    if (coin.tokenId)
        action.record = TransactionIntent::LocalRecord{10, u"VOTE"_s, kInstance, coin.symbol, *coin.tokenId};
    action.resultFlag = u"isVote"_s;
    return action;
}

}
