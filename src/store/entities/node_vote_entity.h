#pragma once

#include "store/record_schema.h"

#include <nlohmann/json_fwd.hpp>

// A row of the vote-form cache; type tells the kind and instance group apart.
struct NodeVoteEntity
{
    qint64 id = kAutoIncrementId;
    qint64 type = 0;
    QString time;                   // ms since the epoch as digits
    QString maxVoteAmount;
    QString candidateAddress;
    qint64 pledgeAmount = 0;
    qint64 voteAmount = 0;

    static const RecordSchema<NodeVoteEntity> &schema();
    nlohmann::ordered_json toJson() const;   // without the row id
};
