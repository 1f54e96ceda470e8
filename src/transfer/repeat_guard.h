#pragma once

#include "net/json_record.h"
#include "net/net_result.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>

class DBUtil;

// A transaction the chain should take once for its subject: a full-node
// payment for an application, a candidacy, a membership, a vote. The chain
// only shows the first one once it has settled it, so a second tap before
// that (or a page reloaded meanwhile) would pay again. Before the password
// is asked, the sender's newest local record of the kind is looked up on
// the explorer; while it is pending, or once it settled for the same
// subject, a second one is refused. Nothing refuses for good: a record the
// chain does not know, or whose event failed, is clear, and a settlement
// old enough for the service to show it is the screen's to weigh.
struct RepeatGuard
{
    // Blocks within which a settled payment shows on the service's record
    // (about ten minutes at six seconds a block). A settlement older than
    // that which the record still lacks will not show there.
    static constexpr qint64 kRecordShowsWithinBlocks = 100;

    qint64 tansType = 0;
    qint64 instanceId = 0;   // the local record's instance
    // Set: a settled transaction refuses too when its context data names
    // this subject (a service that has not caught up would let it pay
    // again). Unset: only a pending one refuses; once settled, the screen's
    // own status checks decide.
    std::function<bool(const Json &data)> settledFor = {};
    // A settled transaction the user has been shown and chose to repeat:
    // it refuses no more.
    QString repeating = {};

    enum class Verdict {
        Clear,        // none, unknown to the chain, failed, or for another subject
        Pending,      // the chain holds it and has not settled it
        Settled,      // settled for this subject, its event through
        Unanswered,   // the explorer or node could not be asked: refused until they answer
    };
    struct Finding
    {
        Verdict verdict = Verdict::Clear;
        QString hash;   // of the record that decided
        // Settled at least kRecordShowsWithinBlocks ago, or at a height
        // nobody gave: the service's record should show it by now.
        bool settledLongAgo = false;
    };

    // What the sender's newest record of the kind says of one more; fails
    // only when the local records cannot be read. The continuations run for
    // the context.
    QFuture<NetResult<Finding>> check(QObject *context, DBUtil &store, const QString &sender) const;
};
