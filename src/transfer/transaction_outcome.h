#pragma once

#include "net/models/get_tx_list_content.h"
#include "net/models/get_used_token_balance_detail_entity.h"
#include "transfer/transaction_intent.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// How a trip down the transaction road ended.
struct TransactionOutcome
{
    enum Kind {
        Accepted,        // the node took it: pending row and local record made
        StatusUnknown,   // the answer was lost; the hash may still land
        Refused,         // a balance check refused it (toastKey)
        Repeated,        // an earlier one of its kind for the subject: on its way, sent again or settled (hash)
        WrongPassword,   // the gate ended after a wrong password
        Cancelled,       // the user gave up at the gate, or would not pay again after an earlier one
        Failed,          // refused broadcast, transport, key, height, signing, unreadable answer
    };

    Kind kind = Failed;
    QString hash;                             // Accepted, StatusUnknown; Repeated: the earlier one's
    bool repeatSettled = false;               // Repeated: the earlier one has settled
    bool repeatThrough = false;               // Repeated, settled: its status and event went through
    bool repeatSentAgain = false;             // Repeated: the earlier mail, not taken yet, was sent again
    bool repeatSameRequest = false;           // Repeated, sent again: that mail asks what this one asked
    std::optional<qint64> recordId;           // the local record kept, while it stands
    std::optional<GetTxListContent> pending;  // Accepted, unless the intent wanted no row
    TransactionIntent::PendingStyle pendingStyle = TransactionIntent::PendingStyle::Full;
    // Refused: the check's toast. Failed: a key to toast where the service
    // client has not already told the user; empty otherwise.
    QString toastKey;
    QVariantList toastArgs;   // the values the key's template takes
    QString detail;   // Failed: what went wrong, for the log
    // Refused because the node now asks a higher fee than the form showed:
    // that fee, for the form to show before the user confirms again.
    std::optional<qint64> gasNow;
    // The fresh balances, when they came.
    std::optional<QList<GetUsedTokenBalanceDetailEntity::Datum>> balances;
};
