/*
 * Repeats lookup and delay for one hash, each bound to a round object that start() makes and
 * stop() deletes, until a record settles or time runs out.
 */
#include "transfer/pending_polling.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/settled_records.h"

PendingPolling::PendingPolling(Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void PendingPolling::start(const QString &hash, int delayMs)
{
    stop();
    if (hash.isEmpty())
        return;
    m_hash = hash;
    m_delayMs = delayMs;
    m_startedAt = now();
    m_round = new QObject(this);
    poll();
}

void PendingPolling::stop()
{
    delete m_round;   // its lookup and delay with it
    m_hash.clear();
}

qint64 PendingPolling::now() const
{
    return m_clock->now().toMSecsSinceEpoch();
}

void PendingPolling::poll()
{
    // Checked only before a lookup: at a 15 s delay with instant answers it asks at 0, 15, 30 and
    // 45 s and gives up at 60.
    if (now() - m_startedAt >= kGiveUpMs) {
        // Stopped before the signal, because a slot may call start() at once, as PaymentFollower
        // does, and a later stop() would end that new watch.
        stop();
        emit gaveUp();
        return;
    }
    Async::on(m_round, Apis::txHashDetail(m_hash))
        .then([this](NetResult<GetTxListContent> record) {
            if (record.ok() && record.value().status.value_or(0) != 0) {
                // The kept record of a mail closes as soon as it is seen settled.
                SettledRecords::seen(DBUtil::instance(), record.value());
                stop();
                emit settled(record.value());
                // A cancelled future keeps the last step from polling again.
                return Async::cancelled<void>();
            }
            return m_clock->delay(m_delayMs, m_round);
        })
        .unwrap()
        .then([this] { poll(); });
}
