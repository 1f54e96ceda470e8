#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Clock;
class PendingPolling;

// Follows payments until the chain settles each, every one on a watch of
// its own (the transfer list's: the explorer asked every 2 s, for a minute
// at most), and says when one ends, settled, failed or given up on: the
// balances a screen shows may have moved then. Watches still under way
// when this object goes do nothing more.
class PaymentFollower : public QObject
{
    Q_OBJECT

public:
    explicit PaymentFollower(Clock *clock, QObject *parent = nullptr);

    // Follows the hash; an empty one, or one followed already, adds nothing.
    void follow(const QString &hash);
    // Every watch ends, and none says so.
    void stop();
    bool isFollowing() const { return !m_watches.isEmpty(); }

signals:
    // A followed payment settled, or its watch gave up on it.
    void ended();

private:
    void end(const QString &hash);

    Clock *m_clock;
    QHash<QString, PendingPolling *> m_watches;
};
