#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A network the wallet can talk to, found by its selectNode name.
struct NodeEntity
{
    qint64 id = kAutoIncrementId;
    QString networkName;
    QString scanUrl;                // block explorer
    QString nodeUrl;                // node API
    QString serviceUrl;             // price service; empty means the main network's
    QString domainUrl;              // web site
    QString selectNode;             // always the same text as networkName

    static const RecordSchema<NodeEntity> &schema();
    nlohmann::ordered_json toJson() const;
};
