#include "pages/node/wallet_ecology_vote_applicant_controller.h"

#include "app/notifier.h"
#include "core/async.h"
#include "net/apis.h"
#include "pages/node/settled_reload.h"
#include "pages/node/super_node_candidacy.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "state/wallet_balances.h"
#include "transfer/governance_action.h"

using namespace Qt::StringLiterals;

namespace {

// Ticket lanes: a newer read of the balance or the fee drops the older answer.
constexpr int kBalanceLane = 0;
constexpr int kGasLane = 1;

}

WalletEcologyVoteApplicantController::WalletEcologyVoteApplicantController(QObject *parent)
    : PageController(parent)
{
}

void WalletEcologyVoteApplicantController::onInit()
{
    m_settled = new SettledReload(services().clock, services().navigator, u"/candidateApply"_s, [this] { reload(); },
                                  this);
    reload();
}

void WalletEcologyVoteApplicantController::reload()
{
    getInstanceGasFee();
    getInstanceBalance();
}

QString WalletEcologyVoteApplicantController::pledgeText() { return QString::number(SuperNodeCandidacy::kPledgeCoins); }

QString WalletEcologyVoteApplicantController::balanceText() const
{
    return m_balanceText + u" TOVC"_s;
}

void WalletEcologyVoteApplicantController::getInstanceBalance()
{
    assignAndNotify(m_isBalanceLoaded, false, &WalletEcologyVoteApplicantController::isBalanceLoadedChanged);
    const Ticket ticket = takeTicket(kBalanceLane);
    Async::on(this, WalletBalances::of(services().session->wallet(), SuperNodeCandidacy::kInstance))
        .then([this, ticket](const NetResult<GetUsedTokenBalanceDetailEntity> &answer) {
            if (!ticket.isCurrent())
                return;
            m_rows = answer.ok() && answer.value().isKnown() ? std::optional(*answer.value().data) : std::nullopt;
            // Without a TOVC row the balance shown stays as it was.
            if (const auto text = BalanceRule::balanceText(m_rows.value_or(BalanceRule::Rows()),
                                                           GovernanceAction::nativeRow()))
                assignAndNotify(m_balanceText, *text, &WalletEcologyVoteApplicantController::balanceTextChanged);
            assignAndNotify(m_isBalanceLoaded, true, &WalletEcologyVoteApplicantController::isBalanceLoadedChanged);
        });
}

void WalletEcologyVoteApplicantController::getInstanceGasFee()
{
    const Ticket ticket = takeTicket(kGasLane);
    Async::on(this, Apis::getInstanceGasFee(SuperNodeCandidacy::kInstance))
        .then([this, ticket](const NetResult<qint64> &gas) {
            if (!ticket.isCurrent() || !gas.ok())
                return;   // the fee stays as it was; the road refuses an unknown one
            const bool wasLoaded = isGasLoaded();
            m_gasRaw = gas.value();
            if (isGasLoaded() != wasLoaded)
                emit isGasLoadedChanged();
        });
}

void WalletEcologyVoteApplicantController::submitAction()
{
    // The form reads its figures again as it shows after the result page.
    const GovernanceAction action = SuperNodeCandidacy::apply(services().session->walletAddress(), m_gasRaw);
    // What the shown balance already cannot cover is refused before the
    // password is asked for; the road checks fresh balances again.
    if (m_rows && isGasLoaded()) {
        if (const auto refusal = action.balances.refusal(*m_rows, Decimal(BigInteger(m_gasRaw), 9))) {
            services().notifier->toastKey(refusal->key);
            return;
        }
    }
    Async::on(this, GovernanceRoad::travel(*this, action, services().session->wallet()))
        .then([this](const TransactionOutcome &outcome) { m_settled->follow(outcome); });
}

// The form reads balance and fee again when it shows after it.
void WalletEcologyVoteApplicantController::myApplyAction() { services().navigator->open(u"/myApplication"_s); }
