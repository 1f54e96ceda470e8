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
};
