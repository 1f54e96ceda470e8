#pragma once

#include "transfer/governance_action.h"

#include <QString>

// A wallet's application to be a super-node candidate: a pledge of TOVC on
// the vote instance, naming the wallet itself as the candidate.
namespace SuperNodeCandidacy {

constexpr qint64 kInstance = 5;
// The pledge, in whole TOVC; the chain takes no other amount.
constexpr qint64 kPledgeCoins = 10000;

// The application of `address`; the fresh TOVC row on the vote instance
// must cover the pledge and the fee.
GovernanceAction apply(const QString &address, qint64 gas);

}
