#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>
#include <QMetaType>

// A cached chain instance; one row is marked as the one the user works in.
struct InstanceListEntity
{
    qint64 id = kAutoIncrementId;
    QString symbol;                 // the ticker, "TOVC" for the native coin
    QString name;
    QString appName;
    qint64 instanceId = 0;          // the chain's number of the instance, not the row id
    qint64 tokenId = 0;
    bool isCurrent = false;

    static const RecordSchema<InstanceListEntity> &schema();
    nlohmann::ordered_json toJson() const;
};

Q_DECLARE_METATYPE(InstanceListEntity)
