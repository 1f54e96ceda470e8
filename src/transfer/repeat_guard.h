#pragma once

#include "net/json_record.h"
#include "net/net_result.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Clock;
class DBUtil;

// A transaction the chain should take once for its subject: a full-node
// payment for an application, a candidacy, a vote, a membership.
//
// What the wallet knows for certain is the mail it signed: the road keeps
// it, with its height and the counter the height was read on. One height
// can be taken once, so the node's counter tells the fate of each earlier
// mail of the kind for the subject, of any wallet of this device: below the
// mail's height it has not been taken, and the very same mail is sent again
// (same hash, same height: no second fee is possible); at or past it, the
// mail is on its way until it settles. The explorer, which lags the node,
// only tells how far a taken mail has got.
//
// What every branch keeps:
// 1. A kept mail is set aside only on evidence that it can never be taken:
//    sent again and refused while the counter is still below its height (a
//    refusal because the node holds it already is no evidence: it is on its
//    way); every reading of its settlement says failed; or the user, asked,
//    chose to pay again after that very hash; or another kept mail at its
//    height is shown by the chain (one height is taken once). Time alone,
//    nobody showing the hash (the node's detail knows a transaction only
//    once it settled), a broadcast answer that failed, did not read or never
//    came, and a switch of network are no evidence.
// 2. No mail leaves without its kept copy: a record that cannot be stored
//    stops the mail, and the user is told.
// 3. Nothing holds for ever without the user: a mail on its way, taken or
//    maybe taken (its height is taken, whether or not the explorer can be
//    asked), longer than kPendingAskAfterMs is put to the user with its
//    hash and age; the bound counts from the first send, never from a
//    sending again.
// 4. "Paid" only where the status and the event both went through, or the
//    service's record shows it.
// 5. A kept mail belongs to its network: judged and sent again only there
//    (check() chooses the records judged).
// 6. The question's default answer is Cancel.
// 7. On a governance kind, where the kept mail is not taken and the user now
//    asks for something else, the new choice is signed at the kept height
//    (at most one of the two can land) instead of the old one sent again;
//    the same request sends the kept mail again. Both stand until the chain
//    shows one of them: the old one may still be in a node's pool.
// A new mail is signed only when no earlier one can still land, or when the
// user, asked, chooses to pay again; nothing refuses for good. Records kept
// before mails were have no mail to judge: the explorer's word decides them.
struct RepeatGuard
{
    // A mail on its way this long after it was first sent is put to the
    // user (pay again anyway?) instead of refusing for ever.
    static constexpr qint64 kPendingAskAfterMs = 60 * 60 * 1000;
    // Blocks within which a settled payment shows on the service's record
    // (about ten minutes at six seconds a block).
    static constexpr qint64 kRecordShowsWithinBlocks = 100;

    // What an earlier mail of the subject that settled does to a new one.
    enum class SettledRule {
        Clear,        // nothing: the screen's own status checks decide (governance)
        Refuses,      // it is the payment: done once it went through, whatever its age (else AsksWhenOld)
        AsksWhenOld,  // refused while the service's record may lag; after that the user is asked
    };

    qint64 tansType = 0;
    qint64 instanceId = 0;   // the local record's instance
    // What one payment of the kind is for, as the members of its context
    // data that name it; empty: the kind alone, for the paying wallet only.
    Json subject = Json::object();
    SettledRule settled = SettledRule::Clear;
    // An earlier mail the user was asked about and chose to pay again after:
    // it counts no more.
    QString payingAgainAfter = {};
    // Whether a kept mail not taken yet asks what the user asks now (the
    // mail as kept). Unset: it always does (the subject names the payment).
    // Where it does not, the new choice is signed at that mail's height
    // instead of sending the old one again: one height is taken once, so at
    // most one of the two can land.
    std::function<bool(const QString &mail)> asksTheSame = {};
    // Read before the user is asked about a settlement long ago: whether
    // the service's record still lacks what it paid for (false: it shows
    // it, and nothing is paid again). Unset: asked at once.
    std::function<QFuture<bool>()> recordLacksIt = {};

    enum class Verdict {
        Clear,        // no earlier mail can still land: a new one may be signed
        OnItsWay,     // taken and not settled, or maybe taken: followed, not paid again
        SentAgain,    // not taken yet, so sent again as it was signed
        SignAtHeight, // not taken yet, and something else is asked now: signed at its height
        Settled,      // settled, and not failed on any reading of its status
        Unanswered,   // the node could not be asked (nor the explorer, where it was needed): refused until it answers
    };
    struct Finding
    {
        Verdict verdict = Verdict::Clear;
        QString hash;                 // of the mail that decided
        bool through = false;         // Settled: its status and event both went through
        qint64 settledBlocksAgo = -1; // Settled: how long ago; -1 unknown (counts as recent)
        qint64 sentMsAgo = 0;         // OnItsWay: since the mail was first sent
        // The user decides: settled long ago (AsksWhenOld, or any rule when it
        // never plainly went through), or on its way
        // longer than kPendingAskAfterMs.
        bool askFirst = false;
        // SignAtHeight: the height the new mail takes. The mails it is to
        // replace stand until the chain shows one of them there.
        qint64 height = 0;
    };

    // A subject's text as records keep it.
    static QString textOf(const Json &subject);
    // The verdict on one more mail of the kind from the sender; fails only
    // when the local records cannot be read. Sends an earlier mail again
    // where the node has not taken it. The continuations run for the context.
    QFuture<NetResult<Finding>> check(QObject *context, DBUtil &store, const Clock &clock,
                                      const QString &sender) const;
};
