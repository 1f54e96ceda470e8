/*
 * Carries five burned totals between JSON and code through one field table, which both fromJson
 * and toJson use.
 */
#pragma once

#include "net/json_record.h"

#include <optional>

// Burned totals per token, in coins, from the full-node service.
struct DestroyDataEntity
{
    // Without a value the total is unknown, which is not the same as 0 burned, so test the
    // optional before using the number.
    std::optional<double> muvoDestroyAmountTotal;
    std::optional<double> tovcDestroyAmountTotal;
    std::optional<double> nixoDestroyAmountTotal;
    std::optional<double> dravDestroyAmountTotal;
    std::optional<double> sovaDestroyAmountTotal;

    static constexpr auto jsonFields()
    {
        using E = DestroyDataEntity;
        // Each key is tied to its member here, so a new total needs an entry too.
        return std::make_tuple(field("muvoDestroyAmountTotal", &E::muvoDestroyAmountTotal),
                               field("tovcDestroyAmountTotal", &E::tovcDestroyAmountTotal),
                               field("nixoDestroyAmountTotal", &E::nixoDestroyAmountTotal),
                               field("dravDestroyAmountTotal", &E::dravDestroyAmountTotal),
                               field("sovaDestroyAmountTotal", &E::sovaDestroyAmountTotal));
    }
    static DestroyDataEntity fromJson(const Json &json) { return JsonRecord::read<DestroyDataEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
