/*
 * Joins three states, a look-up under way, a running poll and a hold between the two, into one "on
 * its way" answer, and keeps beside it the hash of a payment that waits to be sent again. Changes
 * made by callers and by the counter's answer run through changing(), which emits a signal when
 * the derived answers differ. The poll's own endings are handled in the constructor, and giving up
 * leads back to the counter if lookAtKeptMail() has supplied a way to read it.
 */
#include "pages/discover/full_node_payment_watch.h"

#include "app/notifier.h"
#include "core/async.h"
#include "transfer/pending_polling.h"

using namespace Qt::StringLiterals;

FullNodePaymentWatch::FullNodePaymentWatch(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_polling(new PendingPolling(clock, this))
{
    // What settled is told first: a step that learns from it what it is
    // now (activated) never says the state it had before the payment.
    connect(m_polling, &PendingPolling::settled, this, [this](const GetTxListContent &record) {
        // Forgotten before the signals go out, so a listener that calls recordShows(false) from
        // settled does not start following the finished hash again.
        m_sent.clear();
        emit settled(record);
        emit onItsWayChanged();
    });
    // Given up after a minute: the counter tells what to say from then on.
    connect(m_polling, &PendingPolling::gaveUp, this, [this] {
        if (!m_look) {
            emit onItsWayChanged();
            return;
        }
        // The hold keeps onItsWay() true until keptMailIs() has the counter's answer; without it
        // the step would look unpaid in between.
        m_holding = true;
        lookAgain();
    });
}

bool FullNodePaymentWatch::onItsWay() const
{
    return m_checking || m_holding || m_polling->isWatching();
}

bool FullNodePaymentWatch::waitsToBeSent() const
{
    return !m_unsent.isEmpty() && !onItsWay();
}

template<typename Change>
void FullNodePaymentWatch::changing(Change change)
{
    // The old answers must be read before change() runs. m_checking is compared on its own because
    // it can end while the poll keeps onItsWay() true, and isChecking() has then changed all the
    // same.
    const bool was = onItsWay();
    const bool checked = m_checking;
    const bool waited = waitsToBeSent();
    change();
    if (onItsWay() != was || m_checking != checked)
        emit onItsWayChanged();
    if (waitsToBeSent() != waited)
        emit waitsToBeSentChanged();
}

void FullNodePaymentWatch::lookAtKeptMail(std::function<QFuture<FullNodePayment::KeptMail>()> look)
{
    m_look = std::move(look);
    lookAgain();
}

void FullNodePaymentWatch::lookAgain()
{
    if (!m_look)
        return;
    Async::on(this, m_look()).then([this](const FullNodePayment::KeptMail &kept) { keptMailIs(kept); });
}

void FullNodePaymentWatch::keptMailIs(const FullNodePayment::KeptMail &kept)
{
    if (m_checking || m_polling->isWatching())
        return;   // something newer is followed meanwhile
    switch (kept.reach) {
    case FullNodePayment::KeptMail::Shown:
        follow(kept.hash);
        break;
    case FullNodePayment::KeptMail::Kept:
        changing([this, &kept] {
            m_holding = false;
            m_unsent = kept.hash;
            m_unsentWallet = kept.wallet;
        });
        break;
    case FullNodePayment::KeptMail::None:
        changing([this] {
            m_holding = false;
            m_unsent.clear();
        });
        break;
    }
}

void FullNodePaymentWatch::setChecking(bool checking)
{
    changing([this, checking] { m_checking = checking; });
}

void FullNodePaymentWatch::follow(const QString &hash)
{
    if (hash.isEmpty())
        return;   // nothing on its way
    changing([this, &hash] {
        m_holding = false;
        m_unsent.clear();
        m_polling->start(hash);
    });
}

void FullNodePaymentWatch::stop()
{
    changing([this] {
        m_holding = false;
        m_polling->stop();
    });
}

void FullNodePaymentWatch::recordShows(bool paid)
{
    if (paid) {
        m_sent.clear();
        changing([this] { m_unsent.clear(); });
        stop();
    } else if (!m_sent.isEmpty()) {
        // An unpaid read starts the poll again on the remembered hash, even after it gave up.
        follow(m_sent);
    }
}

bool FullNodePaymentWatch::earlierSettled(const FullNodePayment::Result &result)
{
    if (result.hash.isEmpty() && result.pendingHash.isEmpty() && !result.alreadyPaid) {
        lookAgain();   // nothing decided: the kept payment, if any, stands as the counter says
        return false;
    }
    changing([this] { m_unsent.clear(); });
    if (!result.hash.isEmpty())
        sent(result.hash);
    if (!result.pendingHash.isEmpty())
        follow(result.pendingHash);
    // Comes last, as the fields are tested independently: alreadyPaid then forgets the hash just
    // remembered and stops the poll just started.
    if (result.alreadyPaid)
        recordShows(true);
    return result.alreadyPaid;
}

bool FullNodePaymentWatch::refusesTap(Notifier &notifier) const
{
    // Only the look-up refuses a tap here; a running poll or a hold does not.
    if (!m_checking)
        return false;
    notifier.toastKey(u"transaction_on_its_way"_s);
    return true;
}
