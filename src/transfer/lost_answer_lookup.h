#pragma once

#include <QFuture>
#include <QString>

class Clock;
class QObject;

// What the chain says of a transaction whose broadcast answer was lost.
// The explorer is asked kLookUps times, 2 s apart; then the node's detail,
// and the other kept mails at its height; then the account's counter, read
// only to say where the chain reads. Only the chain's word about the mail
// says it was not sent (it failed, or another kept mail holds its place):
// a count says where the chain reads, never that it was not sent. What goes
// again is the mail kept for it, never a new one.
struct LostAnswerLookup
{
    static constexpr int kLookUps = 5;
    static constexpr int kDelayMs = 2000;

    enum class Verdict {
        Known,      // the chain shows it, settled or on its way
        Counted,    // not listed, but the count has passed its height: most likely on its way
        NotTaken,   // not listed, the count one below it: not taken yet
        Behind,     // not listed, the count further below: the chain reads behind it
        Unknown,    // the explorer, the node or the counter could not be read
        Ended,      // failed, or another kept mail shown at its height: it was not sent
    };

    // Looks the hash up on that schedule; the delays come from the clock,
    // and the chain ends (cancelled) once the context is gone.
    static QFuture<Verdict> run(QObject *context, Clock &clock, const QString &hash);
};
