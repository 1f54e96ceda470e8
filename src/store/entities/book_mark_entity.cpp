/*
 * Pairs each bookmark field with its stored name in one shared schema and hands the record to the
 * common JSON writer.
 */
#include "store/entities/book_mark_entity.h"

#include "store/record_json.h"

const RecordSchema<BookMarkEntity> &BookMarkEntity::schema()
{
    static const RecordSchema<BookMarkEntity> schema{"BookMarkEntity", {
        {"id", &BookMarkEntity::id},
        {"url", &BookMarkEntity::url},
        {"iconUrl", &BookMarkEntity::iconUrl},
    }};
    return schema;
}

nlohmann::ordered_json BookMarkEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
