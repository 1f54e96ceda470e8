#pragma once

#include "net/json_record.h"

#include <QString>

// One label and value row of the vote lists (the own vote, the totals).
struct VoteListItem
{
    QString title;              // the vote lists: a translation key, looked up where shown; my application: the text
    QString value;
    qint64 unlockHeight = 0;    // of the vote the row belongs to; 0 when none
    QString share = {};         // a total's part of all votes ("55.56%", "--"); empty for other rows

    static constexpr auto roles()
    {
        return std::make_tuple(field("title", &VoteListItem::title), field("value", &VoteListItem::value),
                               field("unlockHeight", &VoteListItem::unlockHeight), field("share", &VoteListItem::share));
    }
};

// A row as the lists show it: whether a tap copies the value, whether the
// value is the cancel action, and whether it waits for the unlock time.
struct VoteRowView
{
    QString title;
    QString value;
    QString share;
    bool copyable = false;
    bool action = false;
    bool waiting = false;

    static constexpr auto roles()
    {
        using R = VoteRowView;
        return std::make_tuple(field("title", &R::title), field("value", &R::value), field("share", &R::share),
                               field("copyable", &R::copyable), field("action", &R::action),
                               field("waiting", &R::waiting));
    }
};
