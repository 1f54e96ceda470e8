/*
 * Describes a recently opened DApp's row as name and member pairs, and passes the record to the
 * common JSON writer. The fields match those of EcologyMyFavEntity except that there is no
 * isRecent here.
 */
#include "store/entities/ecology_recent_entity.h"

#include "store/record_json.h"

const RecordSchema<EcologyRecentEntity> &EcologyRecentEntity::schema()
{
    // A function-local static is built on the first call, even with several threads calling, so
    // the returned reference stays valid until the program ends.
    static const RecordSchema<EcologyRecentEntity> schema{"EcologyRecentEntity", {
        {"id", &EcologyRecentEntity::id},
        {"categoryId", &EcologyRecentEntity::categoryId},
        {"categoryName", &EcologyRecentEntity::categoryName},
        {"dappId", &EcologyRecentEntity::dappId},
        {"name", &EcologyRecentEntity::name},
        {"descText", &EcologyRecentEntity::descText},
        {"dappUrl", &EcologyRecentEntity::dappUrl},
        {"iconUrl", &EcologyRecentEntity::iconUrl},
        {"isCommend", &EcologyRecentEntity::isCommend},
        {"isHot", &EcologyRecentEntity::isHot},
        {"reserveOne", &EcologyRecentEntity::reserveOne},
        {"reserveTwo", &EcologyRecentEntity::reserveTwo},
        {"reserveThree", &EcologyRecentEntity::reserveThree},
        {"reserveFour", &EcologyRecentEntity::reserveFour},
        {"reserveFive", &EcologyRecentEntity::reserveFive},
    }};
    return schema;
}

nlohmann::ordered_json EcologyRecentEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
