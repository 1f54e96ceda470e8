#pragma once

#include "net/json_record.h"

#include <optional>

// Whether the current wallet may vote: it must be an activated full node
// whose device is online.
struct VoteStatusDataEntity
{
    std::optional<bool> isFullNode;
    std::optional<bool> isEnabled;   // its full node has been activated
    std::optional<bool> isOnline;    // its full-node device is online
    std::optional<bool> isVoted;     // it has a vote in force

    static constexpr auto jsonFields()
    {
        using E = VoteStatusDataEntity;
        return std::make_tuple(field("isFullNode", &E::isFullNode), field("isEnabled", &E::isEnabled),
                               field("isOnline", &E::isOnline), field("isVoted", &E::isVoted));
    }
    static VoteStatusDataEntity fromJson(const Json &json) { return JsonRecord::read<VoteStatusDataEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
