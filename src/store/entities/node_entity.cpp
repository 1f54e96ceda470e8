/*
 * Lists the stored fields of a network row, with networkName and selectNode as separate columns
 * although they hold the same text, and writes the record as JSON.
 */
#include "store/entities/node_entity.h"

#include "store/record_json.h"

const RecordSchema<NodeEntity> &NodeEntity::schema()
{
    static const RecordSchema<NodeEntity> schema{"NodeEntity", {
        {"id", &NodeEntity::id},
        {"networkName", &NodeEntity::networkName},
        {"scanUrl", &NodeEntity::scanUrl},
        {"nodeUrl", &NodeEntity::nodeUrl},
        {"serviceUrl", &NodeEntity::serviceUrl},
        {"domainUrl", &NodeEntity::domainUrl},
        {"selectNode", &NodeEntity::selectNode},
    }};
    return schema;
}

nlohmann::ordered_json NodeEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
