#include "pages/discover/full_node_payment_watch.h"

#include "app/notifier.h"
#include "transfer/pending_polling.h"

using namespace Qt::StringLiterals;

FullNodePaymentWatch::FullNodePaymentWatch(Clock *clock, QObject *parent)
    : QObject(parent)
    , m_polling(new PendingPolling(clock, this))
{
    connect(m_polling, &PendingPolling::settled, this, [this](const GetTxListContent &record) {
        m_sent.clear();
        emit onItsWayChanged();
        emit settled(record);
    });
    // Given up after a minute: the guard decides at the next tap.
    connect(m_polling, &PendingPolling::gaveUp, this, &FullNodePaymentWatch::onItsWayChanged);
}

bool FullNodePaymentWatch::onItsWay() const
{
    return m_checking || m_polling->isWatching();
}

template<typename Change>
void FullNodePaymentWatch::changing(Change change)
{
    const bool was = onItsWay();
    change();
    if (onItsWay() != was)
        emit onItsWayChanged();
}

void FullNodePaymentWatch::setChecking(bool checking)
{
    changing([this, checking] { m_checking = checking; });
}

void FullNodePaymentWatch::follow(const QString &hash)
{
    if (hash.isEmpty())
        return;   // nothing on its way
    changing([this, &hash] { m_polling->start(hash); });
}

void FullNodePaymentWatch::stop()
{
    changing([this] { m_polling->stop(); });
}

void FullNodePaymentWatch::recordShows(bool paid)
{
    if (paid) {
        m_sent.clear();
        stop();
    } else if (!m_sent.isEmpty()) {
        follow(m_sent);
    }
}

bool FullNodePaymentWatch::earlierSettled(const FullNodePayment::Result &result)
{
    if (!result.hash.isEmpty())
        sent(result.hash);
    if (!result.pendingHash.isEmpty())
        follow(result.pendingHash);
    if (result.alreadyPaid)
        recordShows(true);
    return result.alreadyPaid;
}

bool FullNodePaymentWatch::refusesTap(Notifier &notifier) const
{
    if (!m_checking)
        return false;
    notifier.toastKey(u"transaction_on_its_way"_s);
    return true;
}
