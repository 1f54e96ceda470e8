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
// subject, a second one is refused.
struct RepeatGuard
{
    qint64 tansType = 0;
    qint64 instanceId = 0;   // the local record's instance
    // Set: a settled transaction refuses too when its context data names
    // this subject (a service that has not caught up would let it pay
    // again). Unset: only a pending one refuses; once settled, the screen's
    // own status checks decide.
    std::function<bool(const Json &data)> settledFor = {};

    enum class Verdict {
        Clear,     // none, unknown to the chain, failed, or for another subject
        Pending,   // the chain holds it and has not settled it
        Settled,   // settled for this subject
    };
    struct Finding
    {
        Verdict verdict = Verdict::Clear;
        QString hash;   // of the record that decided
    };

    // What the sender's newest record of the kind says of one more; a
    // failed look-up fails (nobody can tell, so nothing is paid blind).
    // The continuations run for the context.
    QFuture<NetResult<Finding>> check(QObject *context, DBUtil &store, const QString &sender) const;
};
