#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// The service's id of a pending full-node application.
struct FullNodeIndexIdEntity
{
    qint64 id = kAutoIncrementId;
    QString name;                   // "FullNodeIndex_" + beneficiary + "_" + ticker
    qint64 indexId = 0;

    static const RecordSchema<FullNodeIndexIdEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
