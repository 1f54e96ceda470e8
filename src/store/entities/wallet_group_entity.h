#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A wallet group. Wallets point at it by groupId and carry a copy of its name.
struct WalletGroupEntity
{
    qint64 id = kAutoIncrementId;
    QString groupName;
    QString addTime;                // ms since the epoch as digits
    qint64 walletCount = 0;
    bool isDefault = false;         // made automatically under the default name

    static const RecordSchema<WalletGroupEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
