#include "transfer/governance_action.h"

#include "app/notifier.h"
#include "core/async.h"
#include "core/password_gate.h"
#include "screens/screen_context.h"
#include "store/entities/create_wallet_entity.h"
#include "transfer/outcome_presenter.h"
#include "transfer/transaction_road.h"

TransactionIntent GovernanceAction::intent(const QString &sender, const WalletSecrets &wallet) const
{
    TransactionIntent intent;
    intent.sign.instance = instance;
    intent.sign.toInstance = instance;
    intent.sign.instanceType = instanceType;
    intent.sign.txEventType = eventType;
    intent.sign.contextData = context;
    intent.instance = instance;
    intent.broadcastInstance = instance;
    intent.token = token;
    intent.heightToken = token;
    intent.sender = sender;
    intent.receiver = TransactionIntent::kInstanceReceiver;
    intent.amount = amount;
    intent.gas = gas;
    intent.wallet = wallet;
    intent.gate = GatePolicy::retrying();
    intent.balances = balances;
    intent.record = record;
    if (onePerWallet && record)
        intent.repeat = RepeatGuard{record->tansType, record->instanceId};
    intent.pending = TransactionIntent::PendingStyle::HashAndTime;
    return intent;
}

QFuture<TransactionOutcome> GovernanceRoad::travel(ScreenContext &screen, const GovernanceAction &action,
                                                   const CreateWalletEntity &wallet)
{
    if (!action.gas || *action.gas <= 0) {
        screen.services().notifier->toastKey(kFeeUnknown);
        return Async::cancelled<TransactionOutcome>();
    }
    ScreenContext *context = &screen;
    const std::function<void()> followUp = action.followUp;
    return Async::on(context, TransactionRoad::travel(screen, action.intent(wallet.walletAddress, wallet.secrets())))
        .then([context, followUp, spec = ResultSpec::governance(action.resultFlag)](const TransactionOutcome &outcome) {
            Async::on(context, OutcomePresenter::present(*context, outcome, spec))
                .then([followUp](const QVariant &result) {
                    if (followUp && result.toString() != OutcomeTable::kResend)
                        followUp();
                });
            return outcome;
        })
        .future();
}
