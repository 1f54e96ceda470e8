#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// The local record of a transaction broadcast from this device.
struct WalletTransRecordEntity
{
    qint64 id = kAutoIncrementId;
    qint64 number = 0;              // count of stored records plus 1 when stored
    QString instanceName;
    qint64 instanceId = 0;
    QString tokenName;
    qint64 tokenId = 0;
    QString walletAddress;
    qint64 tansType = 1;            // kind code
    QString hash;
    QString txTime;                 // local "MM/dd/yyyy HH:mm:ss"

    static const RecordSchema<WalletTransRecordEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
