#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of a super-node candidacy. Signed: members, order and kinds
// are wire format.
struct WalletVoteApplyEntity
{
    std::optional<QString> candidateAddress;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("candidateAddress", &WalletVoteApplyEntity::candidateAddress));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
