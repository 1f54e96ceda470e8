/*
 * Holds one overall vote total and three per-coin ones as optional reals, which JsonRecord reads
 * and writes by the names paired in jsonFields().
 */
#pragma once

#include "net/json_record.h"

#include <optional>

// The vote totals, all votes and per coin voted with.
struct VoteAmountTotalEntity
{
    // Taken from its own JSON member, not summed from the three below, so nothing here makes them
    // agree.
    std::optional<double> voteAmountTotal;
    std::optional<double> dravVoteAmountTotal;
    std::optional<double> tovcVoteAmountTotal;
    std::optional<double> sovaVoteAmountTotal;

    static constexpr auto jsonFields()
    {
        using E = VoteAmountTotalEntity;
        return std::make_tuple(field("voteAmountTotal", &E::voteAmountTotal),
                               field("dravVoteAmountTotal", &E::dravVoteAmountTotal),
                               field("tovcVoteAmountTotal", &E::tovcVoteAmountTotal),
                               field("sovaVoteAmountTotal", &E::sovaVoteAmountTotal));
    }
    static VoteAmountTotalEntity fromJson(const Json &json) { return JsonRecord::read<VoteAmountTotalEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
