#pragma once

#include <QFuture>
#include <QString>

class Clock;
class QObject;

// Whether the chain took a transaction whose broadcast answer was lost. A
// node or explorer a few seconds behind does not know a fresh hash yet, so
// "not found" (a refusal, or an answer without a transaction) is believed
// only after kLookUps look-ups, 2 s apart; any other failure stops at
// Unknown. Either way what goes again is the mail kept for it, never a new
// one, so a late landing is never paid twice.
struct LostAnswerLookup
{
    static constexpr int kLookUps = 5;
    static constexpr int kDelayMs = 2000;

    enum class Verdict {
        Known,      // the chain has it, settled or not
        Unknown,    // the explorer could not be asked
        NotFound,   // still unknown after every look-up: it was not sent
    };

    // Looks the hash up on that schedule; the delays come from the clock,
    // and the chain ends (cancelled) once the context is gone.
    static QFuture<Verdict> run(QObject *context, Clock &clock, const QString &hash);
};
