/*
 * Names the stored fields of a browser history row, the same three as a bookmark's, and hands the
 * record to the common JSON writer.
 */
#include "store/entities/search_history_entity.h"

#include "store/record_json.h"

const RecordSchema<SearchHistoryEntity> &SearchHistoryEntity::schema()
{
    static const RecordSchema<SearchHistoryEntity> schema{"SearchHistoryEntity", {
        {"id", &SearchHistoryEntity::id},
        {"url", &SearchHistoryEntity::url},
        {"iconUrl", &SearchHistoryEntity::iconUrl},
    }};
    return schema;
}

nlohmann::ordered_json SearchHistoryEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
