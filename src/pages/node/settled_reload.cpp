#include "pages/node/settled_reload.h"

#include "transfer/pending_polling.h"
#include "transfer/transaction_outcome.h"

SettledReload::SettledReload(Clock *clock, std::function<void()> reload, QObject *parent)
    : QObject(parent)
    , m_polling(new PendingPolling(clock, this))
{
    connect(m_polling, &PendingPolling::settled, this, [reload = std::move(reload)] { reload(); });
}

void SettledReload::follow(const TransactionOutcome &outcome)
{
    const bool onItsWay = outcome.kind == TransactionOutcome::Accepted
                          || outcome.kind == TransactionOutcome::StatusUnknown
                          || (outcome.kind == TransactionOutcome::Repeated && !outcome.repeatSettled);
    if (onItsWay)
        m_polling->start(outcome.hash);
}
