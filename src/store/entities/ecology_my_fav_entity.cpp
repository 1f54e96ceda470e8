/*
 * Describes a favourite DApp's row as a list of name and member pairs, and passes the record to
 * the common JSON writer. The list is built once and then shared by every caller of schema().
 */
#include "store/entities/ecology_my_fav_entity.h"

#include "store/record_json.h"

const RecordSchema<EcologyMyFavEntity> &EcologyMyFavEntity::schema()
{
    // The strings name the columns in filters, so they must stay in step with the stored data even
    // if a member is renamed.
    static const RecordSchema<EcologyMyFavEntity> schema{"EcologyMyFavEntity", {
        {"id", &EcologyMyFavEntity::id},
        {"categoryId", &EcologyMyFavEntity::categoryId},
        {"categoryName", &EcologyMyFavEntity::categoryName},
        {"dappId", &EcologyMyFavEntity::dappId},
        {"name", &EcologyMyFavEntity::name},
        {"descText", &EcologyMyFavEntity::descText},
        {"dappUrl", &EcologyMyFavEntity::dappUrl},
        {"iconUrl", &EcologyMyFavEntity::iconUrl},
        {"isCommend", &EcologyMyFavEntity::isCommend},
        {"isHot", &EcologyMyFavEntity::isHot},
        {"isRecent", &EcologyMyFavEntity::isRecent},
        {"reserveOne", &EcologyMyFavEntity::reserveOne},
        {"reserveTwo", &EcologyMyFavEntity::reserveTwo},
        {"reserveThree", &EcologyMyFavEntity::reserveThree},
        {"reserveFour", &EcologyMyFavEntity::reserveFour},
        {"reserveFive", &EcologyMyFavEntity::reserveFive},
    }};
    return schema;
}

nlohmann::ordered_json EcologyMyFavEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
