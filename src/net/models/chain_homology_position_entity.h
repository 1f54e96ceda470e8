#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of joining the consensus family. Signed: members, order and
// kinds are wire format.
struct ChainHomologyPositionEntity
{
    std::optional<QString> deviceProjectName;   // "Pellam"
    std::optional<QString> walletAddress;

    static constexpr auto jsonFields()
    {
        using E = ChainHomologyPositionEntity;
        return std::make_tuple(field("deviceProjectName", &E::deviceProjectName),
                               field("walletAddress", &E::walletAddress));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
