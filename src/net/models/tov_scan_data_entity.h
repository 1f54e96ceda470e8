/*
 * Carries six optional chain-wide figures between JSON and typed members: jsonFields() pairs each
 * JSON name with its member, and JsonRecord does the reading and writing.
 */
#pragma once

#include "net/json_record.h"

#include <optional>

// The block explorer's chain statistics.
struct TovScanDataEntity
{
    std::optional<qint64> blockTotal;
    std::optional<qint64> txTotal;
    std::optional<qint64> accountTotal;
    // The one real among whole-number counts, so a fee below one coin such as 0.25 keeps its
    // fraction.
    std::optional<double> gasFee;   // in TOVC
    std::optional<qint64> instanceTotal;
    std::optional<qint64> tokenTotal;

    static constexpr auto jsonFields()
    {
        using E = TovScanDataEntity;
        return std::make_tuple(field("blockTotal", &E::blockTotal), field("txTotal", &E::txTotal),
                               field("accountTotal", &E::accountTotal), field("gasFee", &E::gasFee),
                               field("instanceTotal", &E::instanceTotal), field("tokenTotal", &E::tokenTotal));
    }
    static TovScanDataEntity fromJson(const Json &json) { return JsonRecord::read<TovScanDataEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
