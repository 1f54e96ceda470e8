#pragma once

#include <QObject>

#include <functional>

class Clock;
class PendingPolling;
struct TransactionOutcome;

// Reads a governance form's figures again once the form's own transaction
// has settled. The read when the result page closes comes while the chain
// still holds the transaction unsettled, its value not spent yet, and the
// form would go on showing the balance from before it.
class SettledReload : public QObject
{
public:
    SettledReload(Clock *clock, std::function<void()> reload, QObject *parent);

    // Follows what the road ended with: a transaction the chain took, one
    // whose answer was lost, or an earlier one still on its way, until the
    // explorer reports it settled.
    void follow(const TransactionOutcome &outcome);

private:
    PendingPolling *m_polling;
};
