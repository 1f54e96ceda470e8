#pragma once

#include "net/net_result.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QFuture>

class DBUtil;
class QObject;

// Sends a kept mail again exactly as it was signed: the same hash and the
// same height, so the chain takes it at most once and no second fee can be
// paid. Where the chain refuses it, the account's counter tells whether it
// holds the mail already (the refusal of a duplicate) or will not take it
// as it stands.
struct MailResend
{
    enum class Result {
        Sent,         // the node took it now
        Taken,        // refused, but its height is taken: the chain holds it, as far as anyone can tell
        Refused,      // refused and not taken: it will not land as it stands (the record is set Void)
        Unanswered,   // the node could not be asked, or its answer was lost
    };

    // The record's mail (hasMail()); the continuations run for the context.
    static QFuture<Result> resend(QObject *context, DBUtil &store, const WalletTransRecordEntity &record);
    // The counter the record's height was read on, as the node has it now
    // (no toast: the caller tells the user).
    static QFuture<NetResult<qint64>> counter(const WalletTransRecordEntity &record);
    // Whether a counter that far has taken the record's height (by its
    // mail, or by another of the account's: one height is taken once).
    static bool heightTaken(const WalletTransRecordEntity &record, qint64 count) { return count >= record.height; }
};
