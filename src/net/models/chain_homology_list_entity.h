#pragma once

#include "net/models/chain_homology_entity.h"

// The consensus-family members (the service's bare list, wrapped under "data").
struct ChainHomologyListEntity
{
    struct Data : ChainHomologyMember
    {
        // The account's own membership as a row of the list.
        static Data fromMember(const ChainHomologyEntity &membership)
        {
            Data row;
            static_cast<ChainHomologyMember &>(row) = membership;
            return row;
        }

        static constexpr auto jsonFields() { return memberFields(); }
        static Data fromJson(const Json &json) { return JsonRecord::read<Data>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    std::optional<QList<Data>> data;   // null when the service gave none

    static constexpr auto jsonFields() { return std::make_tuple(omittableField("data", &ChainHomologyListEntity::data)); }
    static ChainHomologyListEntity fromJson(const Json &json) { return JsonRecord::read<ChainHomologyListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
