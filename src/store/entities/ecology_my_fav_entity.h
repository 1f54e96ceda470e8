#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A favourite DApp, copied from the catalogue when it was marked.
struct EcologyMyFavEntity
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
    bool isRecent = false;
    QString reserveOne;
    QString reserveTwo;
    QString reserveThree;
    QString reserveFour;
    QString reserveFive;

    static const RecordSchema<EcologyMyFavEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
