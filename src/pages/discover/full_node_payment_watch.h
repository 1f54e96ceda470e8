#pragma once

#include "net/models/get_tx_list_content.h"
#include "pages/discover/full_node_payment.h"

#include <QObject>
#include <QString>

#include <functional>

class Clock;
class Notifier;
class PendingPolling;

// What a full-node step knows of a payment its record does not show yet:
// one whose lost answer is being looked up, one the chain took and has not
// settled (the step's own, or an earlier one the guard found), followed
// until it settles, or a kept one the chain never took, waiting for a tap to
// send it again. While a lost answer is looked up a tap is refused here: the
// guard would find that transaction unknown to the chain and let a second
// one through.
class FullNodePaymentWatch : public QObject
{
    Q_OBJECT

public:
    FullNodePaymentWatch(Clock *clock, QObject *parent);

    // A payment is on its way, or its lost answer is being looked up.
    bool onItsWay() const;
    // A lost answer's look-ups are under way: nobody knows yet whether the
    // chain took the payment.
    bool isChecking() const { return m_checking; }
    // A kept payment the chain never took: a tap sends it again.
    bool waitsToBeSent() const;
    // The address of the wallet that signed it (it pays when it goes again).
    QString unsentWallet() const { return m_unsentWallet; }
    // Where the step's kept payment stands, as the node's counter tells it.
    // Read when the page opens, after a tap that decided nothing, and when
    // the look-ups give up, so the step says what is true and never turns
    // back without a reason.
    void lookAtKeptMail(std::function<QFuture<FullNodePayment::KeptMail>()> look);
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
    // On its way, or checking, changed.
    void onItsWayChanged();
    void waitsToBeSentChanged();
    void settled(const GetTxListContent &record);

private:
    template<typename Change>
    void changing(Change change);
    void lookAgain();
    void keptMailIs(const FullNodePayment::KeptMail &kept);

    PendingPolling *m_polling;
    bool m_checking = false;
    // The look-ups gave up on a payment the chain took: on its way until
    // the counter is read again.
    bool m_holding = false;
    QString m_sent;
    QString m_unsent;   // the kept payment that waits to be sent again
    QString m_unsentWallet;
    std::function<QFuture<FullNodePayment::KeptMail>()> m_look;
};
