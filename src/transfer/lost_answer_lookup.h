#pragma once

#include <QFuture>
#include <QString>

class Clock;
class QObject;

// Whether the chain took a transaction whose broadcast answer was lost. The
// explorer is asked kLookUps times, 2 s apart; any failure but "not found"
// (a refusal, or an answer without a transaction) stops at Unknown. An
// explorer that still does not know the hash may only be slow: the account's
// counter of its kept mail decides then. At or past the mail's height, with
// no other kept mail shown there, the chain took it. A count below its
// height is a suspicion only: the look-up goes on, 2 s apart, until the
// count has stayed below for RepeatGuard::kBlockMadeAndListedMs; only then
// was it not sent (a count further below may lag: unknown). An unreadable
// counter leaves it unknown. Either way what goes again is the mail kept
// for it, never a new one, so a late landing is never paid twice.
struct LostAnswerLookup
{
    static constexpr int kLookUps = 5;
    static constexpr int kDelayMs = 2000;

    enum class Verdict {
        Known,      // the chain has it, settled or not, or its counter shows it taken
        Unknown,    // the explorer or the counter could not be asked, or the count stays further behind it
        NotFound,   // the counter stayed one below its height (or its height is another's): it was not sent
    };

    // Looks the hash up on that schedule; the delays come from the clock,
    // and the chain ends (cancelled) once the context is gone.
    static QFuture<Verdict> run(QObject *context, Clock &clock, const QString &hash);
};
