#pragma once

#include "net/json_record.h"
#include "net/net_result.h"

#include <QFuture>
#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <optional>

class ChainReadings;
class Clock;
class DBUtil;
class QObject;

// Pay once. Every road that signs keeps its mail in the store, under a
// subject (what one payment is for), before the mail leaves. The rule:
//
// 1. A kept mail stands until the chain's word about that very mail: the
//    explorer or the node's detail shows it settled (paid, or failed), or
//    shows another kept mail of the same wallet and counter at its height.
//    Nothing else ends it: no count, no refusal, no lost answer, no time.
// 2. The newest standing mail of the subject decides a tap. A kept mail of
//    the same wallet that asks something else on another counter (a vote in
//    another coin) is a subject of its own, and only named if the chain
//    refuses the new one.
// 3. While it stands, a tap sends that very mail again (same hash, whichever
//    wallet signed it: no second fee), or, where the same wallet now asks
//    something else on the same counter, signs the new request at the kept
//    mail's height. Either way the chain takes one of the two at most.
// 4. Everything else is put to the user, naming the earlier mail (hash,
//    wallet, age), Cancel first, saying what is true: the node refused it
//    again and the count reads one below it (a new one in its place: only
//    one can land), further below it, past it with nobody showing it there,
//    or it is another wallet's or counter's (a new one at the counter's
//    next: should the earlier land, you pay twice); it has been on its way
//    for an hour; a settled payment the service's record still lacks after
//    kRecordShowsWithinBlocks.
// 5. The answer is applied as asked: the new mail is signed at the height
//    the question named, or at the counter's next where it said you may pay
//    twice. A look after the answer may only stop it: the earlier mail now
//    shown, or its place now taken on its counter.
// A count is read only to say where the chain reads and to pick a height;
// it ends nothing. Settled payments count only where the kind's rule says.
struct RepeatGuard
{
    static constexpr qint64 kPendingAskAfterMs = 60 * 60 * 1000;
    // Blocks within which a settled payment shows on the service's record
    // (about ten minutes at six seconds a block).
    static constexpr qint64 kRecordShowsWithinBlocks = 100;

    // What an earlier payment of the subject that settled does to a new one.
    enum class SettledRule {
        Clear,        // nothing: a new one is another payment
        Refuses,      // it is the payment: done, whatever its age
        AsksWhenOld,  // refused while the service's record may lag; after that the user is asked
    };

    qint64 tansType = 0;
    qint64 instanceId = 0;   // the local record's instance
    // The members that name one payment; empty: the kind alone.
    Json subject = Json::object();
    // Whether only the sender's own records count (always so for an empty
    // subject); otherwise a payment of the subject from any wallet does.
    bool senderOnly = false;
    SettledRule settled = SettledRule::Clear;
    // Whether a kept mail asks what the user asks now. Unset: it always
    // does (the subject names the request).
    std::function<bool(const QString &mail)> asksTheSame = {};
    // Read before the user is asked about a settlement long ago: whether
    // the service's record still lacks it (false: nothing is paid again).
    std::function<QFuture<bool>()> recordLacksIt = {};
    // The counter the new mail reads (instance, token), the sender's.
    qint64 counterInstance = 0;
    qint64 counterToken = 0;

    enum class Question {
        None,
        InItsPlace,   // refused again, its place open: a new one at its height
        ReadsBelow,   // refused again, the count further below: a new one where the chain reads
        PayTwice,     // refused again on another counter: a new one at the counter's next
        PlaceTaken,   // refused again, its place counted and nobody showing it there: a new one at the counter's next
        LongOnItsWay, // on its way, or its place taken unseen, for an hour
        SettledLongAgo,
    };
    // The user's yes to a question, kept for the look that follows it.
    struct Answer
    {
        QString hash;
        qint64 height = 0;        // where the new mail is signed; 0: the counter's next
        bool placeOpen = false;   // asked while the count was below the kept mail
        bool shown = false;       // asked while the chain showed the kept mail on its way
        // Earlier payments the user said yes about in the same tap: each
        // yes counts for the payment it named alone.
        QStringList before;
    };
    std::optional<Answer> answered;

    enum class Verdict {
        Clear,        // a new mail is signed, at `height` (0: the counter's next)
        SignAtHeight, // a new request, at the kept mail's height (`height`)
        SentAgain,    // the kept mail went again
        OnItsWay,     // the kept mail is held, shown on its way, or holds its place
        Settled,      // settled, and the kind's rule refuses a new one
        Unanswered,   // nobody could say: refused this once
        Ask,          // the user decides (`question`)
    };
    struct Finding
    {
        Verdict verdict = Verdict::Clear;
        QString hash;            // the kept mail that decided
        QString wallet;          // the wallet that signed it
        qint64 height = 0;
        qint64 sentMsAgo = 0;    // since it was first sent
        bool sameRequest = false;     // SentAgain: it asks what the user asks now
        bool through = false;         // Settled: its status and event both went through
        qint64 settledBlocksAgo = -1; // Settled: how long ago; -1 unknown
        Question question = Question::None;
        bool placeOpen = false;   // Ask
        bool shown = false;       // Ask
        // Kept mails the chain showed another at the height of: set aside,
        // and the user is told which took each one's place.
        struct SetAside
        {
            QString hash;
            QString takenBy;
        };
        QList<SetAside> setAside;
        // A kept mail of another counter that may still land: named if the
        // chain refuses the new one.
        QString waitingHash;
        QString waitingToken;

        Answer answer() const { return {hash, height, placeOpen, shown, {}}; }
    };

    static QString textOf(const Json &subject);
    // The verdict on one more mail of the subject from the sender; fails
    // only when the local records cannot be read. A kept mail that stands
    // is sent again on the way.
    // The readings outlive the look; the continuations run for the context.
    QFuture<NetResult<Finding>> check(QObject *context, DBUtil &store, ChainReadings &readings,
                                      const Clock &clock, const QString &sender) const;
};
