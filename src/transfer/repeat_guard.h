#pragma once

#include "net/json_record.h"
#include "net/net_result.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Clock;
class DBUtil;

// A transaction the chain should take once for its subject: a full-node
// payment for an application, a candidacy, a vote, a membership.
//
// What the wallet knows for certain is the mail it signed: the road keeps
// it, with its height and the counter the height was read on (the wallet's
// account on one instance, in one token). The explorer, which lags the
// node, only tells how far a taken mail has got.
//
// The rule everything follows from:
// 0. One mail per height on each counter. The chain takes the heights of a
//    counter one after the other, each once. So a kept mail is judged
//    against the node's count of its counter and against every kept mail
//    of the same wallet, counter and height, whatever its kind or subject
//    (MailResend::standing):
//    - the count one below its height, never taken: not taken, and it can
//      land. The very same mail goes again (same hash, same height: no
//      second fee); a new mail for its subject on the same counter is
//      signed at its height instead, where it asks something else or will
//      not go as it stands, so the chain takes one of the two at most. Both
//      records stand until the chain shows one of them there.
//    - the count at or past it: its height is taken. Another kept mail of
//      the counter shown there took it: this one can never land, it is set
//      aside and the user told which took its place; the new mail takes the
//      counter's next height. Else it took it, as far as anyone can tell:
//      it is the chain's and never goes again, and it is noted taken only
//      when no other kept mail stands at its height or the chain shows it.
//    - the count more than one below it, every height between held by a
//      kept mail of its subject never taken: not taken either; those go
//      again first, as the look judges them all (a page reading one kept
//      mail alone has none that fill).
//    - the count below a height once noted taken, or more than one below
//      it with a height between that no kept mail of its subject holds (a
//      transfer or another subject's mail fills nothing: nothing sends it
//      again before this one): the explorer or the node's detail showing
//      the hash says the count lags. Nobody showing it, the chain reads
//      behind the mail (1).
//    A new mail on another counter (a vote in another coin, another wallet)
//    cannot share a height: it takes its own counter's next one, and a
//    kept mail of its subject there is left as it stands, or, refused as it
//    stands, set aside.
// What every branch keeps besides:
// 1. A reading is not evidence. The node's count, the node's detail and the
//    explorer can each lag, and one that lags is the ordinary state of a
//    fresh payment: the detail knows a hash only once it settled, the
//    explorer lists it later still, and a node behind a load balancer
//    answers a count lower than the chain's, or than it answered before.
//    So a kept mail is set aside, and a new mail signed at another height,
//    only on the chain's own word about that mail (its settlement failed on
//    every reading; another kept mail of the counter shown at its height;
//    the node refusing it as it stands where a new mail cannot take its
//    height) or on the user's answer to the question. A chain started
//    afresh is at most a suspicion: a count read behind a kept mail must be
//    read again and stay so for kBlockMadeAndListedMs before anything
//    follows from it. Until then the tap asks nothing and signs nothing,
//    and the user is told the chain reads behind that mail; after it the
//    user is asked. Time alone, nobody showing the hash, a refusal because
//    the node holds the mail already, a broadcast answer that failed, did
//    not read or never came, and a switch of network are no evidence.
// 2. A verdict and the mail it allows agree: a new mail is signed at the
//    height the verdict judged free (Finding::height), never at a height
//    read afterwards; where the verdict judged none, at the counter's next.
// 3. No mail leaves without its kept copy: a record that cannot be stored
//    stops the mail, and the user is told.
// 4. Nothing holds for ever without the user: a mail on its way, taken,
//    maybe taken, sent again or giving its height to a new one, longer than
//    kPendingAskAfterMs is put to the user with its hash and age; the bound
//    counts from the first send, never from a sending again, and a first
//    send later than the wallet's clock counts as unknown (from the first
//    look). A settlement is aged by its block, else the node's, else the
//    chain's height when the wallet first saw it settled. The question's
//    last sentence says what paying again does in its case, and its
//    default answer is Cancel. The mail the user chose to pay again after
//    is set aside once the new one has left.
// 5. A mail set aside that the chain later shows is the subject's payment
//    again (SettledRecords::seen): no later tap pays for it a second time.
// 6. "Paid" only where the status and the event both went through, or the
//    service's record shows it. The node's detail of a hash is a settlement
//    as the explorer's row is: its codes and height are readings.
// 7. A kept mail belongs to its network (the network's row, which a rename
//    keeps): judged and sent again only there (check() chooses the records
//    judged).
// 8. On a governance kind the same request sends the kept mail again; a
//    new choice takes its height (0).
// 9. A kept mail of another wallet of the device is sent again only with
//    that wallet named, never as the user's own.
// A new mail is signed only when no earlier one can still land, at the
// height of the one that still may (0), or when the user, asked, chooses to
// pay again; nothing refuses for good. Records kept before mails were have
// no mail to judge: the explorer's word decides them.
struct RepeatGuard
{
    // A mail on its way this long after it was first sent is put to the
    // user (pay again anyway?) instead of refusing for ever.
    static constexpr qint64 kPendingAskAfterMs = 60 * 60 * 1000;
    // Blocks within which a settled payment shows on the service's record
    // (about ten minutes at six seconds a block).
    static constexpr qint64 kRecordShowsWithinBlocks = 100;
    // How long a count read below a kept mail must stay so, read again,
    // before anything follows from it: the time the chain takes to make a
    // block and the explorer to list it, with room for a node behind a
    // load balancer to catch up.
    static constexpr qint64 kBlockMadeAndListedMs = 30 * 1000;

    // What an earlier mail of the subject that settled does to a new one.
    enum class SettledRule {
        Clear,        // nothing: the screen's own status checks decide (governance)
        Refuses,      // it is the payment: done once it went through, whatever its age (else AsksWhenOld)
        AsksWhenOld,  // refused while the service's record may lag; after that the user is asked
    };

    qint64 tansType = 0;
    qint64 instanceId = 0;   // the local record's instance
    // What one payment of the kind is for, as the members that name it (of
    // its context data, or of the service's record it pays for); empty: the
    // kind alone, for the paying wallet only.
    Json subject = Json::object();
    SettledRule settled = SettledRule::Clear;
    // An earlier mail the user was asked about and chose to pay again after:
    // taken, it counts no more; not taken, the new mail takes its height.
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
    // The counter the new mail reads (instance, token), the sender's: only
    // a kept mail of the same counter can give it its height.
    qint64 counterInstance = 0;
    qint64 counterToken = 0;

    enum class Verdict {
        Clear,        // no earlier mail can still land: a new one may be signed
        OnItsWay,     // taken and not settled, or maybe taken: followed, not paid again
        SentAgain,    // not taken yet, so sent again as it was signed
        SignAtHeight, // not taken yet, and something else is asked now: signed at its height
        Settled,      // settled, and not failed on any reading of its status
        Unanswered,   // the node could not be asked (nor the explorer, where it was needed): refused until it answers
        ReadsBehind,  // the count reads below it and nobody shows it: refused, asked once it has held so
    };
    struct Finding
    {
        Verdict verdict = Verdict::Clear;
        QString hash;                 // of the mail that decided
        bool through = false;         // Settled: its status and event both went through
        qint64 settledBlocksAgo = -1; // Settled: how long ago; -1 unknown (counts as recent)
        qint64 sentMsAgo = 0;         // OnItsWay, SentAgain, SignAtHeight: since the mail was first sent
        qint64 behindMs = 0;          // ReadsBehind: how long the count has read so
        // The user decides: settled long ago (AsksWhenOld, or any rule when it
        // never plainly went through), on its way or giving its height longer
        // than kPendingAskAfterMs, or read behind for kBlockMadeAndListedMs.
        bool askFirst = false;
        // SignAtHeight, Clear: the height the verdict judged free, which the
        // new mail takes (0: none judged, the counter's next). The mails a
        // new one at a kept height is to replace stand until the chain shows
        // one of them there.
        qint64 height = 0;
        // The kept mail the user chose to pay again after: set aside once
        // the new mail has left.
        QString setAsideOnceSent;
        // The wallet whose kept mail decided (SentAgain names it when it is
        // not the sender's).
        QString wallet;
        // SentAgain: the mail asks what is asked now; false where an older
        // choice of the subject went in its place (nothing new was signed).
        bool sameRequest = false;
        // Kept mails set aside on the way because another kept mail took
        // their height, as the chain shows: the user is told of each, and
        // which took its place.
        struct SetAside
        {
            QString hash;
            QString takenBy;   // the kept mail the chain shows at its height
        };
        QList<SetAside> setAside;
        // A kept mail on another counter that may still land (a vote in
        // another coin): the chain may refuse the new one while it waits.
        QString waitingHash;
        QString waitingToken;
    };

    // A subject's text as records keep it.
    static QString textOf(const Json &subject);
    // The verdict on one more mail of the kind from the sender; fails only
    // when the local records cannot be read. Sends an earlier mail again
    // where the node has not taken it. The continuations run for the context.
    QFuture<NetResult<Finding>> check(QObject *context, DBUtil &store, const Clock &clock,
                                      const QString &sender) const;
};
