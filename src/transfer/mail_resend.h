#pragma once

#include "net/models/get_tx_list_content.h"
#include "net/models/wallet_tx_detail_entity.h"
#include "net/net_result.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QFuture>

#include <optional>

class Clock;
class DBUtil;
class QObject;

// Sends a kept mail again exactly as it was signed: the same hash and the
// same height, so the chain takes it at most once and no second fee can be
// paid. Where the chain refuses it, the account's counter tells whether it
// holds the mail already (the refusal of a duplicate) or will not take it
// as it stands. The counter is judged by the one rule of the chain: one
// mail per height on each counter (see RepeatGuard).
struct MailResend
{
    // Where a kept mail stands by its counter.
    enum class Standing {
        // The count one below its height (or lower, sentFirst filling the
        // heights between): it can land. Said to the user only once it
        // stays so (Reach::staysBelow).
        NotTaken,
        Taken,        // at or past it, and no other kept mail shown there; or the chain shows it
        // It can never land here, and the record is set Void: another kept
        // mail of the counter is shown at its height (takenBy).
        Displaced,
        // The count below a height once seen taken, or below a height
        // between that no mail of sentFirst fills (nothing else is sent
        // again before it), and nobody shows the hash. What a chain
        // started afresh shows, and what a node behind a load balancer
        // shows too: a suspicion only, nothing is set aside.
        Behind,
        Unknown,      // the node (or, where it decides, the explorer) could not be asked
    };
    struct Reach
    {
        Standing standing = Standing::Unknown;
        qint64 count = -1;      // the counter as read; -1 when it could not be
        QString takenBy;        // Displaced: the kept mail shown at its height
        qint64 behindMs = 0;    // NotTaken, Behind: how long reads have found the count below it (0 at the first)

        bool below() const { return standing == Standing::NotTaken || standing == Standing::Behind; }
        // A count below a mail is a suspicion only (a node that has not
        // counted it yet reads so too): read again, it must stay below for
        // RepeatGuard::kBlockMadeAndListedMs before anything follows from it.
        bool staysBelow() const;
        // Below it, but not yet for long: read again before anything is
        // said or done about it.
        bool mayLag() const { return below() && !staysBelow(); }
    };

    enum class Result {
        Sent,         // the node took it now
        Held,         // the node holds it already and has not counted it: on its way
        Taken,        // refused, but its height is taken: the chain holds it, as far as anyone can tell
        Refused,      // refused and not taken: it will not land as it stands; it stays kept,
                      // and a new mail for it takes its height
        Displaced,    // another kept mail took its height (the record is set Void)
        Behind,       // refused, and the count reads below it (see Standing::Behind)
        Unanswered,   // the node could not be asked, or its answer was lost
    };
    struct Resent
    {
        Result result = Result::Unanswered;
        Reach reach;   // the counter's standing, where it was read
    };

    // The record's mail (hasMail()); the continuations run for the context,
    // the clock times how long the count has read behind a mail. sentFirst:
    // the kept mails the caller sends again before this one (a guard's look
    // over a subject), the only ones that fill a height between the count
    // and this mail's.
    static QFuture<Resent> resend(QObject *context, DBUtil &store, const Clock &clock,
                                  const WalletTransRecordEntity &record,
                                  const QList<WalletTransRecordEntity> &sentFirst = {});
    static QFuture<Reach> standing(QObject *context, DBUtil &store, const Clock &clock,
                                   const WalletTransRecordEntity &record,
                                   const QList<WalletTransRecordEntity> &sentFirst = {});
    // The counter the record's height was read on, as the node has it now
    // (no toast: the caller tells the user).
    static QFuture<NetResult<qint64>> counter(const WalletTransRecordEntity &record);
    // What the chain shows of a hash: the explorer's row, else the node's
    // detail read as one (its codes and block are the readings there are);
    // none when neither shows it or can be asked.
    static QFuture<std::optional<GetTxListContent>> shown(QObject *context, const WalletTransRecordEntity &record);
    static GetTxListContent rowOf(const WalletTxDetailEntity &detail);
    // Whether a refusal says the node holds the mail already: no evidence
    // against it, the mail is on its way.
    static bool heldAlready(const NetError &error);
    // The node's detail of the record's hash, under its transaction's
    // instance or, where the broadcast named another, under that one; none
    // while the node has not settled it.
    static QFuture<NetResult<std::optional<WalletTxDetailEntity>>> nodeDetail(QObject *context,
                                                                              const WalletTransRecordEntity &record);
};
