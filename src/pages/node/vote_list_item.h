#pragma once

#include "net/json_record.h"

#include <QString>

// A read-only label and value row of the governance lists.
struct VoteListItem
{
    QString title;              // already translated
    QString value;
    qint64 unlockHeight = 0;    // of the vote the row belongs to; 0 for none

    static constexpr auto roles()
    {
        return std::make_tuple(field("title", &VoteListItem::title), field("value", &VoteListItem::value),
                               field("unlockHeight", &VoteListItem::unlockHeight));
    }
};
