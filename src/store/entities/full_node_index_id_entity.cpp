/*
 * Names the three stored fields that link a full-node application's text key to the service's
 * number for it, and writes such a record as JSON.
 */
#include "store/entities/full_node_index_id_entity.h"

#include "store/record_json.h"

const RecordSchema<FullNodeIndexIdEntity> &FullNodeIndexIdEntity::schema()
{
    static const RecordSchema<FullNodeIndexIdEntity> schema{"FullNodeIndexIdEntity", {
        {"id", &FullNodeIndexIdEntity::id},
        {"name", &FullNodeIndexIdEntity::name},
        {"indexId", &FullNodeIndexIdEntity::indexId},
    }};
    return schema;
}

nlohmann::ordered_json FullNodeIndexIdEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
