#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A DApp opened from the catalogue, copied when it was first opened.
struct EcologyRecentEntity
{
    qint64 id = kAutoIncrementId;
    qint64 categoryId = 0;
    QString categoryName;
    qint64 dappId = 0;              // the DApp's id in the directory
    QString name;
    QString descText;
    QString dappUrl;
    QString iconUrl;
    qint64 isCommend = 0;
    qint64 isHot = 0;
    QString reserveOne;
    QString reserveTwo;
    QString reserveThree;
    QString reserveFour;
    QString reserveFive;

    static const RecordSchema<EcologyRecentEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
