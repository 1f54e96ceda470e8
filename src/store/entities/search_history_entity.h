#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// An address the in-app browser was opened with.
struct SearchHistoryEntity
{
    qint64 id = kAutoIncrementId;
    QString url;
    QString iconUrl;

    static const RecordSchema<SearchHistoryEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
