#pragma once

#include "net/json_record.h"
#include "net/models/chain_homology_list_entity.h"

#include <QString>

// A membership as a list holds it: the service's row, its place in the
// list and whose tab it is on.
struct FamilyItem
{
    ChainHomologyListEntity::Data member;
    int serial = 0;     // from 1
    bool own = false;   // the current wallet's tab
};

// A membership card as it is shown: every text formatted; the unlock
// action only on the own tab.
struct FamilyRow
{
    QString serialText;
    QString projectText;    // "-" when the node names none
    QString addressText;
    QString joinTxText;
    QString votesText;      // "2000 DRAV"
    QString requiredText;   // "1000 DRAV"
    QString daysText;       // "365 day(s)"; "-" when the node has no count
    QString levelText;      // "-" when the node has no level
    QString statusKey;      // "str_effective" or "str_invalidation"
    bool showUnlock = false;

    static constexpr auto roles()
    {
        using R = FamilyRow;
        return std::make_tuple(field("serialText", &R::serialText), field("projectText", &R::projectText),
                               field("addressText", &R::addressText), field("joinTxText", &R::joinTxText),
                               field("votesText", &R::votesText), field("requiredText", &R::requiredText),
                               field("daysText", &R::daysText), field("levelText", &R::levelText),
                               field("statusKey", &R::statusKey), field("showUnlock", &R::showUnlock));
    }

    // `dayText` is the translated unit after the days ("str_day").
    static FamilyRow of(const FamilyItem &item, const QString &dayText);
};
