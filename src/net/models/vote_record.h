#pragma once

#include "net/json_record.h"

#include <optional>

// The members of one super-node vote, shared by the page of all votes and
// the current account's own vote. Amounts are in 10^-9 coin.
struct VoteRecord
{
    std::optional<qint64> voteInstance;   // the instance voted with
    std::optional<QString> voteTx;
    std::optional<qint64> blockHeight;
    std::optional<qint64> unlockHeight;   // from this block the vote can be withdrawn
    std::optional<QString> voteAddress;
    std::optional<QString> beneficiaryAddress;
    std::optional<QString> nominateAddress;   // the candidate voted for
    std::optional<qint64> amount;
    std::optional<QString> hash;
    std::optional<QString> cancelTx;
    std::optional<QString> withdrawTx;

    static constexpr auto voteFields()
    {
        using E = VoteRecord;
        return std::make_tuple(field("voteInstance", &E::voteInstance), field("voteTx", &E::voteTx),
                               field("blockHeight", &E::blockHeight), field("unlockHeight", &E::unlockHeight),
                               field("voteAddress", &E::voteAddress),
                               field("beneficiaryAddress", &E::beneficiaryAddress),
                               field("nominateAddress", &E::nominateAddress), field("amount", &E::amount),
                               field("hash", &E::hash), field("cancelTx", &E::cancelTx),
                               field("withdrawTx", &E::withdrawTx));
    }
};
