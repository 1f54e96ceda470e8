/*
 * Lists the stored fields of a cached vote-form row and writes the record as JSON. The row id is
 * in the schema, so filters can use it, but toJson() leaves it out.
 */
#include "store/entities/node_vote_entity.h"

#include "store/record_json.h"

const RecordSchema<NodeVoteEntity> &NodeVoteEntity::schema()
{
    static const RecordSchema<NodeVoteEntity> schema{"NodeVoteEntity", {
        {"id", &NodeVoteEntity::id},
        {"type", &NodeVoteEntity::type},
        {"time", &NodeVoteEntity::time},
        {"maxVoteAmount", &NodeVoteEntity::maxVoteAmount},
        {"candidateAddress", &NodeVoteEntity::candidateAddress},
        {"pledgeAmount", &NodeVoteEntity::pledgeAmount},
        {"voteAmount", &NodeVoteEntity::voteAmount},
    }};
    return schema;
}

nlohmann::ordered_json NodeVoteEntity::toJson() const
{
    // The false argument is what leaves the row id out.
    return RecordJson::toJson(*this, false);
}
