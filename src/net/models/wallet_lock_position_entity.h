#pragma once

#include "net/json_record.h"

#include <optional>

// Context data of a free lock. Signed: members, order and kinds are wire
// format; the price and the period are whole numbers.
struct WalletLockPositionEntity
{
    std::optional<QString> address;
    std::optional<qint64> lockTovcPrice;   // unlock price in USDT
    std::optional<qint64> lockDay;         // period in days

    static constexpr auto jsonFields()
    {
        using E = WalletLockPositionEntity;
        return std::make_tuple(field("address", &E::address), field("lockTovcPrice", &E::lockTovcPrice),
                               field("lockDay", &E::lockDay));
    }
    Json toJson() const { return JsonRecord::write(*this); }
};
