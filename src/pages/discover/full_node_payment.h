#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"
#include "core/sign/tx_event_type.h"
#include "transfer/balance_rule.h"
#include "transfer/transaction_intent.h"

#include <QFuture>
#include <QString>

#include <optional>

class PageController;

// What the two payments and the activation of a full-node application share
// on the transaction road: the application's instance, the full-node
// password gate (the dialog only, a toast for a wrong password), no pending
// row or result page, the local record named "FNC". A step declares only
// what it pays and what the balances must cover.
struct FullNodePayment
{
    TxEventType event = TxEventType::FULLNODE_PAYMUVO;
    qint64 broadcastInstance = 4;   // the activation is broadcast under the core instance
    qint64 token = 1;
    QString tokenName;
    BigInteger value;   // in 10^-9 of the token, as the record or the price gives it
    qint64 gas = 0;     // as the step loaded it
    JsonValue context;
    BalanceRule balances;
    qint64 tansType = 6;

    TransactionIntent intent(const PageController &screen) const;

    // Travels the road for the screen and shows the outcome: the hash once
    // the node took the transaction; empty after a toast, the failure
    // dialog or the gate. Cancelled when the screen closed.
    QFuture<QString> travel(PageController &screen) const;

    // TOVC must be above 0 and cover the fee: every payment's first checks.
    static BalanceRule feeRule();
    // The balance of the last row of the coin, or nothing without one.
    static std::optional<double> balanceOf(const BalanceRule::Rows &rows, const QString &coin);
};
