#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of leaving the consensus family. Signed: members, order and
// kinds are wire format.
struct ChainHomologyApplyLockEntity
{
    std::optional<QString> walletAddress;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("walletAddress", &ChainHomologyApplyLockEntity::walletAddress));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
