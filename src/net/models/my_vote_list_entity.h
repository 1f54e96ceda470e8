#pragma once

#include "net/models/vote_record.h"

// The current account's vote (one vote, not a list).
struct MyVoteListEntity : VoteRecord
{
    static constexpr auto jsonFields() { return voteFields(); }
    static MyVoteListEntity fromJson(const Json &json) { return JsonRecord::read<MyVoteListEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
