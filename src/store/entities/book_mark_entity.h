#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A bookmark of the in-app browser.
struct BookMarkEntity
{
    qint64 id = kAutoIncrementId;
    QString url;
    QString iconUrl;

    static const RecordSchema<BookMarkEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
