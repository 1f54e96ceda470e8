#pragma once

#include "net/json_record.h"

#include <optional>

// The free-lock positions (the service's bare list, wrapped under "data").
struct LockPositionListEntity
{
    struct Data
    {
        std::optional<QString> address;
        // The TOVC price in USDT that, with the end of the period, allows an unlock.
        std::optional<double> lockTovcPrice;
        std::optional<qint64> lockDay;   // the lock period in days
        std::optional<qint64> unlockTovcBlockHeight;
        std::optional<QString> lockTx;
        std::optional<double> amountDouble;   // the locked amount in coins
        // The position's code: the key of the unlock-status query and the unlock application.
        std::optional<QString> hash;
        std::optional<QString> unlockTx;
        std::optional<QString> withdrawTx;
        // The lock screens overwrite it with the unlock-status answer for the row.
        std::optional<bool> isShowApplyLock;

        static constexpr auto jsonFields()
        {
            return std::make_tuple(field("address", &Data::address), field("lockTovcPrice", &Data::lockTovcPrice),
                                   field("lockDay", &Data::lockDay),
                                   field("unlockTovcBlockHeight", &Data::unlockTovcBlockHeight),
                                   field("lockTx", &Data::lockTx), field("amountDouble", &Data::amountDouble),
                                   field("hash", &Data::hash), field("unlockTx", &Data::unlockTx),
                                   field("withdrawTx", &Data::withdrawTx),
                                   field("isShowApplyLock", &Data::isShowApplyLock));
        }
        static Data fromJson(const Json &json) { return JsonRecord::read<Data>(json); }
        Json toJson() const { return JsonRecord::write(*this); }
    };

    std::optional<QList<Data>> data;   // null when the service gave none

    static constexpr auto jsonFields() { return std::make_tuple(omittableField("data", &LockPositionListEntity::data)); }
    static LockPositionListEntity fromJson(const Json &json) { return JsonRecord::read<LockPositionListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
