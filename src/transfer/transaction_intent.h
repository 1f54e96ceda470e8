#pragma once

#include "core/big_integer.h"
#include "core/decimal.h"
#include "core/password_gate.h"
#include "core/sign/chain_sign.h"
#include "core/wallet_secrets.h"
#include "transfer/balance_rule.h"
#include "net/json_record.h"
#include "transfer/repeat_guard.h"

#include <QString>

#include <functional>
#include <optional>

// What a screen that signs hands the transaction road: what to sign, whose
// key, how the password gate asks, what the fresh balances must cover, and
// what is kept and announced once the node took it. A plain value; the
// screen fills it from its form.
struct TransactionIntent
{
    // The row a transfer list shows until the explorer settles the transaction.
    enum class PendingStyle {
        Full,          // transfers: sender, receiver, amount and fee; announced
        HashAndTime,   // governance actions: the hash and the time only
        None,          // the browser's transfer: no row
    };

    // The local send record, stored once the node took the transaction.
    struct LocalRecord
    {
        qint64 tansType = 1;   // 1 send, 2 cross-instance, others per action
        QString instanceName;
        qint64 instanceId = 0;
        QString tokenName;
        qint64 tokenId = 0;
        // What one payment is for, where no guard names it; empty: what the
        // user asks (subject()).
        Json subject = Json::object();
    };

    static constexpr QLatin1StringView kCrossOutReceiver{"TRANSFER_CROSS_OUT"};
    static constexpr QLatin1StringView kInstanceReceiver{"INSTANCE"};

    // What is signed: tx type, instance type, event type, the referrer
    // (instance) and cross-target (toInstance) instances, context data and
    // remarks, each with the core's default when unset.
    ChainSign::SendOptions sign;
    qint64 instance = 1;            // the transaction's: its fee, balances and height are read
    qint64 broadcastInstance = 1;   // the one the broadcast names (0 for a transfer out)
    qint64 token = 1;
    qint64 heightToken = 1;         // the token whose height counts
    // The instance whose counter the height is read on; unset: the
    // transaction's (an activation counts on the core instance).
    std::optional<qint64> heightInstance;
    QString sender;
    QString receiver;               // an address, kCrossOutReceiver or kInstanceReceiver
    Decimal amount;                 // in coins, as typed (the pending row's)
    std::optional<BigInteger> value;   // base units; unset: the amount's
    std::optional<qint64> gas;      // base units, the fee the form showed: the one signed; unset: asked for
    // The form's fee may be old (the page stayed open): the road reads it
    // again after the password and signs nothing when the node now asks
    // more (the outcome carries the new fee); at or below the shown fee the
    // shown one is signed, the chain taking any fee at or above its own.
    bool feeReadAgain = false;

    WalletSecrets wallet;           // whose key
    GatePolicy gate;
    BalanceRule balances;
    // Set: one of a kind per subject; a second is refused before the gate.
    std::optional<RepeatGuard> repeat;
    std::optional<LocalRecord> record;
    PendingStyle pending = PendingStyle::Full;
    // Set on a full pending row besides what the broadcast gives.
    std::optional<qint64> rowCrossToInstance;
    std::optional<qint64> rowInstance;

    // What one payment of the intent is for, where no guard names it: the
    // record's subject, else what the user asks (the sender, instance,
    // token, receiver, value and what the transaction says, its remark
    // aside), so a form opened anew finds the mail an earlier one kept.
    Json subject() const;
    // Whether a kept mail asks what the intent asks: the same sender,
    // instance, token, receiver, value and context. A mail that does not
    // read matches nothing.
    std::function<bool(const QString &mail)> asksTheSame() const;

private:
    // The context the road signs, none where it cannot be made.
    std::optional<QString> signedContext() const;
    BigInteger units() const;
};
