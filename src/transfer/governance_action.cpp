#include "transfer/governance_action.h"

#include "app/notifier.h"
#include "core/amount.h"
#include "core/async.h"
#include "core/json/json_codec_ex.h"
#include "core/password_gate.h"
#include "core/sign/chain_sign.h"
#include "core/sign/mail.h"
#include "core/sign/tx_d.h"
#include "screens/screen_context.h"
#include "store/entities/create_wallet_entity.h"
#include "transfer/outcome_presenter.h"
#include "transfer/transaction_road.h"

namespace {

// Whether a kept mail asks what the intent asks: the same sender,
// instance, token, receiver, value and context (where the candidate, the
// amount and the family are). A mail that does not read matches nothing.
std::function<bool(const QString &)> asksWhatIntentAsks(const TransactionIntent &intent)
{
    QString context;
    try {
        context = ChainSign::newTransferContext(intent.sign.instance.value_or(intent.instance), intent.sign.toInstance,
                                                intent.sign.instanceType, intent.sign.txEventType,
                                                intent.sign.contextData)
                          .toJson();
    } catch (const std::exception &) {
        return {};   // nothing the road could sign either
    }
    const BigInteger value = intent.value.value_or(GasFeeUtil::convertToTovcByDecimal(intent.amount).integerPart());
    return [context, value, sender = intent.sender, instance = intent.instance, token = intent.token,
            receiver = intent.receiver](const QString &mail) {
        try {
            const Tx_d tx = Tx_d::fromJson(JsonCodecEx::decode(Mail::fromJson(JsonCodecEx::decode(mail)).body));
            return tx.from == sender && tx.instance == instance && tx.token == token && tx.to == receiver
                   && tx.value == value && tx.context == context;
        } catch (const std::exception &) {
            return false;
        }
    };
}

}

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
    intent.pending = TransactionIntent::PendingStyle::HashAndTime;
    if (onePerWallet && record) {
        intent.repeat = RepeatGuard{record->tansType, record->instanceId};
        intent.repeat->asksTheSame = asksWhatIntentAsks(intent);
    }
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
            Async::on(context, OutcomePresenter::present(*context, outcome, spec))
                .then([followUp](const QVariant &result) {
                    if (followUp && !OutcomeTable::resendOf(result))
                        followUp();
                });
            return outcome;
        })
        .future();
}
