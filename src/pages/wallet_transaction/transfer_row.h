#pragma once

#include "net/json_record.h"
#include "net/models/get_tx_list_content.h"

#include <QString>

// One row of a token's transfer list as it is shown: direction icon, hash,
// time, and the signed amount in its colour, or the "pending" badge.
struct TransferRow
{
    QString iconPath;
    QString hashText;
    QString timeText;
    QString amountText;       // sign and 4-decimal amount; "--" unknown; empty for a pending row
    QString amountColorKey;   // "green" (in), "blue" (out), "red" (failed or pending)
    bool isPending = false;   // the badge instead of the amount

    static constexpr auto roles()
    {
        using R = TransferRow;
        return std::make_tuple(field("iconPath", &R::iconPath), field("hashText", &R::hashText),
                               field("timeText", &R::timeText), field("amountText", &R::amountText),
                               field("amountColorKey", &R::amountColorKey), field("isPending", &R::isPending));
    }

    // The row of a transfer on a tab (0 all, 1 sent, 2 received, 3 failed)
    // of the wallet at `walletAddress`. On "received" even the wallet's own
    // transfers to itself read as incoming. One between two other addresses
    // reads as neither: a warning icon and an amount without a sign.
    static TransferRow of(const GetTxListContent &transfer, int tab, const QString &walletAddress);
};
