/*
 * Turns a governance action into a transaction intent, sends it down the transaction road and
 * presents the outcome. travel() first refuses an action without a usable fee, then builds the
 * intent from the wallet's address and secrets. When the road ends, it may put the action's own
 * words into the outcome before the presenter gets it.
 */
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
    // One instance fills all four places, so the action is signed for, sent to and broadcast on
    // the same one.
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
    intent.pending = TransactionIntent::PendingStyle::HashAndTime;
    // The guard takes its type and instance from the local record, so an action without a record
    // gets none even if onePerWallet is set. asksTheSame comes from the intent itself, which is
    // why this block follows the other fields.
    if (onePerWallet && record) {
        intent.repeat = RepeatGuard{record->tansType, record->instanceId};
        intent.repeat->asksTheSame = intent.asksTheSame();
    }
    return intent;
}

QFuture<TransactionOutcome> GovernanceRoad::travel(ScreenContext &screen, const GovernanceAction &action,
                                                   const CreateWalletEntity &wallet)
{
    // An unset, zero or negative fee ends here, and the follow-up does not run.
    if (!action.gas || *action.gas <= 0) {
        screen.services().notifier->toastKey(kFeeUnknown);
        return Async::cancelled<TransactionOutcome>();
    }
    ScreenContext *context = &screen;
    // Copied because the continuations run later, when the caller's action may be gone; the flag,
    // key and arguments are captured by value for the same reason.
    const std::function<void()> followUp = action.followUp;
    return Async::on(context, TransactionRoad::travel(screen, action.intent(wallet.walletAddress, wallet.secrets())))
        .then([context, followUp, spec = ResultSpec::governance(action.resultFlag), key = action.sentAgainKey,
               args = action.sentAgainArgs](TransactionOutcome outcome) {
            // The form's values name the mail sent again only where it asks
            // what the form asks now; an older choice that went in its place
            // is told in the road's own words.
            if (outcome.kind == TransactionOutcome::Repeated && outcome.repeatSentAgain && outcome.repeatSameRequest
                && !key.isEmpty()) {
                outcome.toastKey = key;
                outcome.toastArgs = args;
            }
            // Presenting runs on its own: the outcome is returned below without waiting for the
            // result page to close.
            Async::on(context, OutcomePresenter::present(*context, outcome, spec))
                .then([followUp](const QVariant &result) {
                    if (followUp && !OutcomeTable::isResend(result))
                        followUp();
                });
            return outcome;
        })
        .future();
}
