#include "transfer/payment_follower.h"

#include "transfer/pending_polling.h"

PaymentFollower::PaymentFollower(Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void PaymentFollower::follow(const QString &hash)
{
    if (hash.isEmpty() || m_watches.contains(hash))
        return;
    auto *watch = new PendingPolling(m_clock, this);
    m_watches.insert(hash, watch);
    connect(watch, &PendingPolling::settled, this, [this, hash] { end(hash); });
    connect(watch, &PendingPolling::gaveUp, this, [this, hash] { end(hash); });
    watch->start(hash);
}

void PaymentFollower::end(const QString &hash)
{
    // The watch is still telling its end: it goes once that is done.
    if (PendingPolling *watch = m_watches.take(hash))
        watch->deleteLater();
    emit ended();
}

void PaymentFollower::stop()
{
    for (PendingPolling *watch : std::as_const(m_watches)) {
        watch->stop();
        watch->deleteLater();
    }
    m_watches.clear();
}
