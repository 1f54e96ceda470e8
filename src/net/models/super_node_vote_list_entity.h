#pragma once

#include "net/json_record.h"

#include <optional>

// The super-node candidates of one instance (the service's bare list,
// wrapped under "data"). Amounts are in 10^-9 coin.
struct SuperNodeVoteListEntity
{
    struct Data
    {
        std::optional<QString> candidateAddress;
        std::optional<qint64> pledgeAmount;
        std::optional<qint64> voteAmount;   // votes received

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("candidateAddress", &Data::candidateAddress),
                                   field("pledgeAmount", &Data::pledgeAmount),
                                   field("voteAmount", &Data::voteAmount));
        }
        static Data fromJson(const Json &json) { return JsonRecord::read<Data>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    QList<Data> data;   // absent or null reads as no candidates

    static constexpr auto jsonFields() { return std::make_tuple(field("data", &SuperNodeVoteListEntity::data)); }
    static SuperNodeVoteListEntity fromJson(const Json &json) { return JsonRecord::read<SuperNodeVoteListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
