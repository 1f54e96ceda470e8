#include "pages/discover/full_node_payment.h"

#include "core/async.h"
#include "pages/discover/full_node_kinds.h"
#include "state/session.h"
#include "transfer/outcome_presenter.h"
#include "transfer/transaction_road.h"
#include "ui/navigation/page_controller.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TransactionIntent FullNodePayment::intent(const PageController &screen) const
{
    const CreateWalletEntity &wallet = screen.services().session->wallet();
    TransactionIntent intent;
    intent.sign.instanceType = InstanceType::DApp;
    intent.sign.txEventType = event;
    intent.sign.instance = FullNodeKinds::kInstance;
    intent.sign.toInstance = FullNodeKinds::kInstance;
    intent.sign.contextData = context;
    intent.sign.remarks = QString();
    intent.instance = FullNodeKinds::kInstance;
    intent.broadcastInstance = broadcastInstance;
    // The height counts per token on the transaction's own instance.
    intent.token = intent.heightToken = token;
    intent.sender = wallet.walletAddress;
    intent.receiver = TransactionIntent::kInstanceReceiver;
    intent.amount = Decimal(value, 9);
    intent.value = value;
    intent.gas = gas;
    intent.wallet = wallet.secrets();
    intent.gate = GatePolicy::fullNode();
    intent.balances = balances;
    intent.record = TransactionIntent::LocalRecord{tansType, FullNodeKinds::kInstanceName, FullNodeKinds::kInstance,
                                                   tokenName, token};
    intent.pending = TransactionIntent::PendingStyle::None;
    return intent;
}

QFuture<QString> FullNodePayment::travel(PageController &screen) const
{
    return Async::on(&screen, TransactionRoad::travel(screen, intent(screen)))
        .then([&screen](const TransactionOutcome &outcome) {
            OutcomePresenter::present(screen, outcome, {});
            return outcome.kind == TransactionOutcome::Accepted ? outcome.hash : QString();
        })
        .future();
}

BalanceRule FullNodePayment::feeRule()
{
    const BalanceRow tovc = BalanceRow::byName(u"TOVC"_s);
    BalanceRule rule;
    rule.mustHold(tovc, {u"tovc_not_enough"_s}).mustCoverWithFee(tovc, Decimal(0), {u"tovc_not_enough"_s});
    return rule;
}

std::optional<double> FullNodePayment::balanceOf(const BalanceRule::Rows &rows, const QString &coin)
{
    const BalanceRow row = BalanceRow::byName(coin);
    if (std::none_of(rows.cbegin(), rows.cend(), [&row](const auto &candidate) { return row.matches(candidate); }))
        return std::nullopt;
    return BalanceRule::balanceOf(rows, row).toDouble();
}
