#pragma once

#include "net/json_record.h"
#include "net/models/lock_position_list_entity.h"

#include <QString>

// A lock as a list holds it: the service's row, its place in the list and
// whose tab it is on.
struct LockItem
{
    LockPositionListEntity::Data lock;
    int serial = 0;     // from 1
    bool own = false;   // the current wallet's tab
};

// A lock card as it is shown: every text formatted, the address only on the
// all-locks tab, the unlock action only on the own tab of a lock the node
// says may be unlocked now.
struct LockRow
{
    QString serialText;
    QString addressText;
    bool showAddress = false;
    QString hashText;
    QString lockTxText;
    QString amountText;   // "150.5 TOVC"
    QString periodText;   // "30 day(s)"
    QString heightText;
    QString priceText;    // "20.00 USDT"
    bool showUnlock = false;

    static constexpr auto roles()
    {
        using R = LockRow;
        return std::make_tuple(field("serialText", &R::serialText), field("addressText", &R::addressText),
                               field("showAddress", &R::showAddress), field("hashText", &R::hashText),
                               field("lockTxText", &R::lockTxText), field("amountText", &R::amountText),
                               field("periodText", &R::periodText), field("heightText", &R::heightText),
                               field("priceText", &R::priceText), field("showUnlock", &R::showUnlock));
    }

    // `dayText` is the translated unit after the period ("str_day").
    static LockRow of(const LockItem &item, const QString &dayText);
};
