#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"
#include "core/sign/tx_event_type.h"
#include "transfer/balance_rule.h"
#include "transfer/transaction_intent.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

class FullNodePaymentWatch;
class PageController;

// What the two payments and the activation of a full-node application share
// on the transaction road: the application's instance, the full-node
// password gate (the dialog only, a toast for a wrong password), no pending
// row or result page, the local record named "FNC", and one payment of a
// kind per application. A step declares only what it pays, the counter its
// height is read on and what the balances must cover.
struct FullNodePayment
{
    TxEventType event = TxEventType::FULLNODE_PAYMUVO;
    qint64 broadcastInstance = 4;   // the activation is broadcast under the core instance
    qint64 token = 1;
    QString tokenName;
    BigInteger value;   // in 10^-9 of the token, as the record or the price gives it
    qint64 gas = 0;     // as the step loaded it
    // The counter the height is read on: (instance, the sender, token).
    qint64 heightInstance = 4;
    qint64 heightToken = 1;
    JsonValue context;
    BalanceRule balances;
    qint64 tansType = 6;
    // Whether an earlier payment's context data was for this application;
    // unset: only one still on its way stops a second.
    std::function<bool(const Json &data)> sameApplication = {};
    // An earlier settled payment the user chose to pay again after.
    QString payingAgainAfter;

    // How a payment ended, as far as the step goes on from it.
    struct Result
    {
        QString hash;            // the chain has it: the step moves on
        std::optional<BalanceRule::Rows> balances;   // the fresh balances read on the way
        bool alreadyPaid = false;   // an earlier payment for this application has settled
        QString pendingHash;        // an earlier one is still on its way
        // An earlier one settled so long ago that the record should show
        // it: the step asks before paying again (payingAgainAfter).
        QString settledLongAgoHash;
    };

    TransactionIntent intent(const PageController &screen) const;

    // Travels the road for the screen and shows the outcome. A lost answer
    // keeps the step where it is: the user is told the status is unknown
    // and the hash is looked up on the result page's schedule, the watch
    // showing it on its way meanwhile; a transaction the chain knows moves
    // the step on. Cancelled when the screen closed.
    QFuture<Result> travel(PageController &screen, FullNodePaymentWatch &watch) const;

    // TOVC must be above 0 and cover the fee: every payment's first checks.
    static BalanceRule feeRule();
    // The balance of the last row of the coin, or nothing without one.
    static std::optional<double> balanceOf(const BalanceRule::Rows &rows, const QString &coin);
    // Whether a payment's context data names this beneficiary and project,
    // or this application (index and project).
    static std::function<bool(const Json &)> forBeneficiary(const QString &beneficiary, const QString &project);
    static std::function<bool(const Json &)> forApplication(qint64 indexId, const QString &project);
    // The token of the current instance, whose counter the first payments and the activation read.
    static qint64 currentInstanceToken(const PageController &screen);
};
