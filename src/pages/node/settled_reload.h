#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class Navigator;
class PaymentFollower;
struct TransactionOutcome;

// Reads a governance form's figures again whenever they may have moved:
// once the form's own transaction is no longer on its way, and each time
// the form shows again. The read when the result page closes comes while
// the chain may still hold the transaction unsettled, and an explorer that
// lags behind the chain may never show it settled within the watch, so the
// watch's end reads again however it ended.
class SettledReload : public QObject
{
public:
    // `route` is the form's own route: it shows again when it is back on
    // top after a page over it closed (a dialog over it does not count).
    SettledReload(Clock *clock, Navigator *navigator, const QString &route, std::function<void()> reload,
                  QObject *parent);

    // Follows what the road ended with: a transaction the chain took, one
    // whose answer was lost, or an earlier one still on its way, until the
    // explorer reports it settled or the watch gives up.
    void follow(const TransactionOutcome &outcome);

private:
    void stackChanged();

    PaymentFollower *m_follower;
    Navigator *m_navigator;
    QString m_route;
    std::function<void()> m_reload;
    bool m_covered = false;
};
