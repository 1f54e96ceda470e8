#pragma once

#include "net/models/get_tx_list_content.h"

#include <QObject>

#include <functional>
#include <optional>

// Watches a sent transfer until the explorer reports it settled: asks for its
// record 2 s after each answer, failed lookups included (the explorer often
// does not know a fresh hash yet), for at most 60 s. Time and delays come
// from outside, so tests run it on a fake clock; the lookup and the schedule
// must drop their callbacks once this object is gone (use it as the context).
class PendingPolling : public QObject
{
    Q_OBJECT

public:
    using Found = std::function<void(std::optional<GetTxListContent>)>;   // nothing: the lookup failed
    using Lookup = std::function<void(const QString &hash, Found found)>;
    using Schedule = std::function<void(int delayMs, std::function<void()> due)>;
    using Now = std::function<qint64()>;   // milliseconds, steady

    static constexpr int kPollDelayMs = 2000;
    static constexpr qint64 kGiveUpMs = 60000;

    PendingPolling(Lookup lookup, Schedule schedule, Now now, QObject *parent = nullptr);

    // Starts watching the hash; watching an earlier one ends.
    void start(const QString &hash);
    // Ends watching; lookups and delays still under way then do nothing.
    void stop();
    bool isWatching() const { return !m_hash.isEmpty(); }

signals:
    // The explorer's record, once its status is not 0.
    void settled(const GetTxListContent &record);
    // 60 s passed without a settled record.
    void gaveUp();

private:
    void poll(quint64 generation);

    Lookup m_lookup;
    Schedule m_schedule;
    Now m_now;
    QString m_hash;
    qint64 m_startedAt = 0;
    quint64 m_generation = 0;
};
