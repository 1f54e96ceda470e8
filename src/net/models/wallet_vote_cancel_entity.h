#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of a vote cancellation. Signed: members, order and kinds are
// wire format.
struct WalletVoteCancelEntity
{
    std::optional<QString> voteHash;   // the vote being cancelled

    static constexpr auto jsonFields() { return std::make_tuple(field("voteHash", &WalletVoteCancelEntity::voteHash)); }
    Json toJson() const { return JsonRecord::write(*this); }
};
