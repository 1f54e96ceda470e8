#pragma once

#include "transfer/governance_action.h"

#include <QString>

#include <optional>

// The cancellation of the current wallet's super-node vote, named by its
// code, on the vote instance.
namespace VoteCancel {

constexpr qint64 kInstance = 5;
constexpr qint64 kToken = 1;

// The local record names the coin voted with: its symbol and, when that
// instance is cached, its token (without it no record is kept).
struct VotedCoin
{
    QString symbol;
    std::optional<qint64> tokenId;
};

// Value 0 on the vote instance; the fresh TOVC row must cover the fee.
GovernanceAction action(const QString &voteCode, const VotedCoin &coin, qint64 gas);

// Blocks still to come before the vote may be cancelled (0 or less: now).
inline qint64 blocksToWait(qint64 unlockHeight, qint64 lastBlockHeight) { return unlockHeight - lastBlockHeight; }

}
