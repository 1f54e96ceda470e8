#pragma once

#include "net/models/get_tx_list_content.h"
#include "pages/discover/full_node_payment.h"

#include <QObject>
#include <QString>

class Clock;
class Notifier;
class PendingPolling;

// What a full-node step knows of a payment its record does not show yet:
// one whose lost answer is being looked up, or one the chain holds and has
// not settled (the step's own, or an earlier one the guard found). The step
// shows it on its way until it settles. While a lost answer is looked up a
// tap is refused here: the guard would find that transaction unknown to
// the chain and let a second one through.
class FullNodePaymentWatch : public QObject
{
    Q_OBJECT

public:
    FullNodePaymentWatch(Clock *clock, QObject *parent);

    bool onItsWay() const;
    // A lost answer's look-ups are under way (set by the payment).
    void setChecking(bool checking);
    // Follows the hash until the explorer reports it settled; an empty one is nothing to follow.
    void follow(const QString &hash);
    void stop();
    // This page's own payment, followed whenever a read of the record does
    // not show it yet (the page came back before the chain settled it).
    void sent(const QString &hash) { m_sent = hash; }
    // What a read of the record says: paid ends the watch.
    void recordShows(bool paid);
    // Takes what a payment ended with: this page's own is remembered, an
    // earlier one on its way followed; whether an earlier one has settled
    // for this application (the step then shows it paid).
    bool earlierSettled(const FullNodePayment::Result &result);
    // Whether a tap is refused now; it is told the guard's "on its way".
    bool refusesTap(Notifier &notifier) const;

signals:
    void onItsWayChanged();
    void settled(const GetTxListContent &record);

private:
    template<typename Change>
    void changing(Change change);

    PendingPolling *m_polling;
    bool m_checking = false;
    QString m_sent;
};
