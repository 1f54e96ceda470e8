#pragma once

#include "transfer/outcome_table.h"

#include <QFuture>
#include <QVariant>

class ScreenContext;

// Shows a screen what OutcomeTable says through the screen's services: the
// toast, the failure dialog, the notice with the pending row and the result
// page. A closed screen shows nothing.
class OutcomePresenter
{
public:
    // The value the result page closes with; cancelled when none opens.
    static QFuture<QVariant> present(ScreenContext &screen, const TransactionOutcome &outcome,
                                     const ResultSpec &spec);
    // The kept record a form's next transfer replaces: the outcome's, when
    // its result page closed to send it anew; none otherwise.
    static std::optional<qint64> replacing(const TransactionOutcome &outcome, const QVariant &closedWith);
    // Whether a trip made the replaced record moot: a new mail went out at
    // its height, or its height was taken meanwhile. A refusal, a wrong
    // password or a failure before the broadcast leave it to the next try.
    static bool settlesReplacing(const TransactionOutcome &outcome)
    {
        return outcome.kind == TransactionOutcome::Accepted || outcome.kind == TransactionOutcome::StatusUnknown
               || outcome.kind == TransactionOutcome::Repeated;
    }
};
