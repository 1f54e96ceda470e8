#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of a super-node vote. Signed: members, order and kinds are
// wire format.
struct WalletNodeVoteEntity
{
    std::optional<QString> voteAddress;          // the voter
    std::optional<qint64> voteInstance;          // the instance of the coin voted with
    std::optional<QString> beneficiaryAddress;
    std::optional<QString> nominateAddress;      // the candidate
    std::optional<qint64> amount;                // in 10^-9 coin

    static constexpr auto jsonFields()
    {
        using E = WalletNodeVoteEntity;
        return std::make_tuple(field("voteAddress", &E::voteAddress), field("voteInstance", &E::voteInstance),
                               field("beneficiaryAddress", &E::beneficiaryAddress),
                               field("nominateAddress", &E::nominateAddress), field("amount", &E::amount));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
