/*
 * Lists the stored fields of a cached chain instance and writes the record as JSON. The row's id
 * and the chain's instanceId are separate entries, so a filter must pick the right one.
 */
#include "store/entities/instance_list_entity.h"

#include "store/record_json.h"

const RecordSchema<InstanceListEntity> &InstanceListEntity::schema()
{
    static const RecordSchema<InstanceListEntity> schema{"InstanceListEntity", {
        {"id", &InstanceListEntity::id},
        {"symbol", &InstanceListEntity::symbol},
        {"name", &InstanceListEntity::name},
        {"appName", &InstanceListEntity::appName},
        {"instanceId", &InstanceListEntity::instanceId},
        {"tokenId", &InstanceListEntity::tokenId},
        {"isCurrent", &InstanceListEntity::isCurrent},
    }};
    return schema;
}

nlohmann::ordered_json InstanceListEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
