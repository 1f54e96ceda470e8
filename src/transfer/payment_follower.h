#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Clock;
class PendingPolling;

// Follows payments until the chain settles each, every one on a watch of
// its own: the transfer list's for the first minute (the explorer asked
// every 2 s), then every 15 s, for an hour at most. It says when a minute
// passes unsettled, and when a payment ends, settled or given up on: the
// balances a screen shows may have moved then. Watches still under way
// when this object goes do nothing more.
class PaymentFollower : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSlowPollMs = 15000;
    static constexpr qint64 kFollowForMs = 60 * 60 * 1000;

    explicit PaymentFollower(Clock *clock, QObject *parent = nullptr);

    // Follows the hash; an empty one, or one followed already, adds nothing.
    void follow(const QString &hash);
    // Every watch ends, and none says so.
    void stop();
    bool isFollowing() const { return !m_watches.isEmpty(); }

signals:
    // A followed payment settled, another minute passed without, or the
    // follower gave up on it.
    void ended();

private:
    struct Watch
    {
        PendingPolling *polling = nullptr;
        qint64 since = 0;
    };

    void minutePassed(const QString &hash);
    void end(const QString &hash);
    qint64 now() const;

    Clock *m_clock;
    QHash<QString, Watch> m_watches;
};
