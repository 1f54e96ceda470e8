#pragma once

#include "core/decimal.h"
#include "core/json/json_value.h"
#include "core/sign/instance_type.h"
#include "core/sign/tx_event_type.h"
#include "core/wallet_secrets.h"
#include "transfer/balance_rule.h"
#include "transfer/outcome_table.h"
#include "transfer/transaction_intent.h"
#include "transfer/transaction_outcome.h"

#include <QFuture>
#include <QString>
#include <QVariantList>

#include <functional>

class ScreenContext;
struct CreateWalletEntity;

// What a governance action (a vote, a candidacy, a lock, an unlock, a
// family join or leave) declares: its road parameters as data. The road,
// its gate and what the user sees of the outcome are the same for every
// action, so none of them writes a step of its own.
struct GovernanceAction
{
    qint64 instance = 0;   // the transaction's; also its referrer, cross target and broadcast
    InstanceType instanceType = InstanceType::Core;
    TxEventType eventType = TxEventType::TOKEN_TRANSFER;
    qint64 token = 1;
    Decimal amount{0};     // in coins as typed: the value is its base units, exactly
    JsonValue context;     // the context record's JSON
    std::optional<qint64> gas;   // base units, as the form fetched it
    BalanceRule balances;
    // Unset: nothing is kept (a cancelled vote whose coin is not cached).
    std::optional<TransactionIntent::LocalRecord> record;
    QString resultFlag;    // "isVote", "isApply" or "isLock"
    // The chain takes one at a time from a wallet (a candidacy, a vote, a
    // membership): a second is refused while the first is on its way.
    bool onePerWallet = false;
    // Runs when the result page closes, unless the chain never knew the
    // transaction and the user chose to send it again (the form stays).
    std::function<void()> followUp = {};
    // What the user is told when an earlier mail of the very same request,
    // which had not reached the chain, was sent again: the key and the
    // values that name the request (the candidate and amount, the family).
    // Empty: the road's own words.
    QString sentAgainKey;
    QVariantList sentAgainArgs;

    // The native coin's row of the fresh balances: token id "1", named "TOVC".
    static BalanceRow nativeRow() { return {QStringLiteral("1"), QStringLiteral("TOVC")}; }

    // The road's intent for the sender's wallet: a pending row of hash and
    // time, and the gate whose "verification_again" asks again from the
    // biometric prompt.
    TransactionIntent intent(const QString &sender, const WalletSecrets &wallet) const;
};

// The road of every governance action.
class GovernanceRoad
{
public:
    // A fee that never came (or came as 0) refuses the action before the
    // gate, with this toast.
    static inline const QString kFeeUnknown = QStringLiteral("send_fee_unknown");

    // Travels the road with the action's parameters, shows the outcome (the
    // result page with the action's flag; a toast where it failed) and runs
    // the follow-up once the result page closes. The outcome, or cancelled
    // when the action was refused before the gate or the screen closed.
    // The wallet is the current one, whose address sends.
    static QFuture<TransactionOutcome> travel(ScreenContext &screen, const GovernanceAction &action,
                                              const CreateWalletEntity &wallet);
};
