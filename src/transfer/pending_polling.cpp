#include "transfer/pending_polling.h"

PendingPolling::PendingPolling(Lookup lookup, Schedule schedule, Now now, QObject *parent)
    : QObject(parent), m_lookup(std::move(lookup)), m_schedule(std::move(schedule)), m_now(std::move(now))
{
}

void PendingPolling::start(const QString &hash)
{
    stop();
    if (hash.isEmpty())
        return;
    m_hash = hash;
    m_startedAt = m_now();
    poll(m_generation);
}

void PendingPolling::stop()
{
    ++m_generation;
    m_hash.clear();
}

void PendingPolling::poll(quint64 generation)
{
    if (generation != m_generation)
        return;
    if (m_now() - m_startedAt >= kGiveUpMs) {
        stop();
        emit gaveUp();
        return;
    }
    m_lookup(m_hash, [this, generation](std::optional<GetTxListContent> record) {
        if (generation != m_generation)
            return;
        if (record && record->status.value_or(0) != 0) {
            stop();
            emit settled(*record);
            return;
        }
        m_schedule(kPollDelayMs, [this, generation] { poll(generation); });
    });
}
