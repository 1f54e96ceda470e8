#pragma once

#include "net/models/wallet_tx_detail_entity.h"
#include "net/net_result.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QFuture>

#include <optional>

class DBUtil;
class QObject;

// Sends a kept mail again exactly as it was signed: the same hash and the
// same height, so the chain takes it at most once and no second fee can be
// paid. Where the chain refuses it, the account's counter tells whether it
// holds the mail already (the refusal of a duplicate) or will not take it
// as it stands. A mail once seen taken never goes again: a counter below it
// then means another chain.
struct MailResend
{
    enum class Result {
        Sent,         // the node took it now
        Held,         // the node holds it already and has not counted it: on its way
        Taken,        // refused, but its height is taken: the chain holds it, as far as anyone can tell
        Refused,      // refused and not taken: it will not land as it stands; it stays kept,
                      // and a new mail for it takes its height
        OtherChain,   // taken once, and this chain knows nothing of it (the record is set Void)
        Unanswered,   // the node could not be asked, or its answer was lost
    };

    // Where a kept mail stands by its counter.
    enum class Standing {
        NotTaken,     // below its height
        Taken,        // at or past it (noted on the record)
        OtherChain,   // below a height once seen taken, and nobody knows the hash (the record is set Void)
        Unknown,      // the node (or, for a mail seen taken, the explorer) could not be asked
    };
    struct Reach
    {
        Standing standing = Standing::Unknown;
        qint64 count = -1;   // the counter as read; -1 when it could not be
        // Below the height by more than one: the chain cannot take it (nor a
        // mail at its height) until the heights between are taken.
        bool gap(const WalletTransRecordEntity &record) const { return count >= 0 && count + 1 < record.height; }
    };

    // The record's mail (hasMail()); the continuations run for the context.
    static QFuture<Result> resend(QObject *context, DBUtil &store, const WalletTransRecordEntity &record);
    static QFuture<Reach> standing(QObject *context, DBUtil &store, const WalletTransRecordEntity &record);
    // The counter the record's height was read on, as the node has it now
    // (no toast: the caller tells the user).
    static QFuture<NetResult<qint64>> counter(const WalletTransRecordEntity &record);
    // Whether a counter that far has taken the record's height (by its
    // mail, or by another of the account's: one height is taken once).
    static bool heightTaken(const WalletTransRecordEntity &record, qint64 count) { return count >= record.height; }
    // Whether a refusal says the node holds the mail already: no evidence
    // against it, the mail is on its way.
    static bool heldAlready(const NetError &error);
    // The node's detail of the record's hash, under its transaction's
    // instance or, where the broadcast named another, under that one; none
    // while the node has not settled it.
    static QFuture<NetResult<std::optional<WalletTxDetailEntity>>> nodeDetail(QObject *context,
                                                                              const WalletTransRecordEntity &record);
};
