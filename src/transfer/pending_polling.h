#pragma once

#include "net/models/get_tx_list_content.h"

#include <QObject>
#include <QPointer>

class Clock;

// Watches a sent transfer until the explorer reports it settled: asks for
// its record 2 s after each answer, failed lookups included (the explorer
// often does not know a fresh hash yet), for at most 60 s. Time and delays
// come from the clock, so tests run it on a fake one; lookups and delays
// still under way when this object goes do nothing.
class PendingPolling : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollDelayMs = 2000;
    static constexpr qint64 kGiveUpMs = 60000;

    explicit PendingPolling(Clock *clock, QObject *parent = nullptr);

    // Starts watching the hash, with a full 60 s, asking `delayMs` after each
    // answer; watching an earlier one ends (one row is followed at a time:
    // two half-shared counts would end the newer transfer's watch on the
    // older one's clock).
    void start(const QString &hash, int delayMs = kPollDelayMs);
    // Ends watching; its lookup and delay still under way go with it.
    void stop();
    bool isWatching() const { return !m_hash.isEmpty(); }

signals:
    // The explorer's record, once its status is not 0.
    void settled(const GetTxListContent &record);
    // 60 s passed without a settled record.
    void gaveUp();

private:
    void poll();
    qint64 now() const;

    Clock *m_clock;
    QString m_hash;
    qint64 m_startedAt = 0;
    int m_delayMs = kPollDelayMs;
    // What one watch has under way (its lookup, its delay); it goes with
    // the watch, so a stopped one leaves nothing to run or wait.
    QPointer<QObject> m_round;
};
