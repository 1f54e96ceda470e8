/*
 * Carries the lock count and the locked sum between JSON and code through one field table that
 * fromJson and toJson share.
 */
#pragma once

#include "net/json_record.h"

#include <optional>

// The free-lock statistics.
struct LockTotalDataEntity
{
    std::optional<qint64> lockItemTotal;    // number of lock positions
    // A double holds fractions of a coin, but very large sums are rounded.
    std::optional<double> lockAmountTotal;  // total locked TOVC

    static constexpr auto jsonFields()
    {
        return std::make_tuple(field("lockItemTotal", &LockTotalDataEntity::lockItemTotal),
                               field("lockAmountTotal", &LockTotalDataEntity::lockAmountTotal));
    }
    static LockTotalDataEntity fromJson(const Json &json) { return JsonRecord::read<LockTotalDataEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
