#include "transfer/payment_follower.h"

#include "app/clock.h"
#include "transfer/pending_polling.h"

PaymentFollower::PaymentFollower(Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void PaymentFollower::follow(const QString &hash)
{
    if (hash.isEmpty() || m_watches.contains(hash))
        return;
    auto *polling = new PendingPolling(m_clock, this);
    m_watches.insert(hash, {polling, now()});
    connect(polling, &PendingPolling::settled, this, [this, hash] { end(hash); });
    connect(polling, &PendingPolling::gaveUp, this, [this, hash] { minutePassed(hash); });
    polling->start(hash);
}

// A chain slower than a minute: the balances are read now, and the payment
// is followed on at a slower pace until it ends or the hour is out.
void PaymentFollower::minutePassed(const QString &hash)
{
    const auto found = m_watches.constFind(hash);
    if (found == m_watches.cend())
        return;
    if (now() - found->since >= kFollowForMs)
        return end(hash);
    found->polling->start(hash, kSlowPollMs);
    emit ended();
}

void PaymentFollower::end(const QString &hash)
{
    // The watch is still telling its end: it goes once that is done.
    if (const auto watch = m_watches.take(hash); watch.polling)
        watch.polling->deleteLater();
    emit ended();
}

void PaymentFollower::stop()
{
    for (const Watch &watch : std::as_const(m_watches)) {
        watch.polling->stop();
        watch.polling->deleteLater();
    }
    m_watches.clear();
}

qint64 PaymentFollower::now() const
{
    return m_clock->now().toMSecsSinceEpoch();
}
