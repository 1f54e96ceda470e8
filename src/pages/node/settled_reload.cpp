/*
 * Two triggers lead to the same reload callback: the end of a followed transaction, and the form's
 * return to the top of the stack. follow() starts the first. The navigator's signal drives the
 * second through m_covered, set while another page hides the form and cleared as it comes back.
 */
#include "pages/node/settled_reload.h"

#include "screens/navigator.h"
#include "transfer/payment_follower.h"
#include "transfer/transaction_outcome.h"

SettledReload::SettledReload(Clock *clock, Navigator *navigator, const QString &route, std::function<void()> reload,
                             QObject *parent)
    : QObject(parent)
    , m_follower(new PaymentFollower(clock, this))
    , m_navigator(navigator)
    , m_route(route)
    , m_reload(std::move(reload))
{
    connect(m_follower, &PaymentFollower::ended, this, [this] { m_reload(); });
    // Without a navigator only the transaction watch reloads, and stackChanged() never meets a
    // null pointer.
    if (m_navigator)
        connect(m_navigator, &Navigator::stackChanged, this, &SettledReload::stackChanged);
}

void SettledReload::follow(const TransactionOutcome &outcome)
{
    const bool onItsWay = outcome.kind == TransactionOutcome::Accepted
                          || outcome.kind == TransactionOutcome::StatusUnknown
                          || (outcome.kind == TransactionOutcome::Repeated && !outcome.repeatSettled);
    if (onItsWay)
        m_follower->follow(outcome.hash);
}

void SettledReload::stackChanged()
{
    // A form that was not covered, such as one just opened, is not read a second time here.
    if (m_navigator->current() == m_route) {
        if (m_covered) {
            m_covered = false;
            m_reload();
        }
        return;
    }
    if (!m_navigator->isDialogOnTop() && m_navigator->stack().contains(m_route))
        m_covered = true;
}
