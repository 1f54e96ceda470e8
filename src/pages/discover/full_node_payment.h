#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"
#include "core/sign/tx_event_type.h"
#include "store/entities/wallet_trans_record_entity.h"
#include "transfer/balance_rule.h"
#include "transfer/transaction_intent.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FullNodePaymentWatch;
class NodeReadings;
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
    // What this payment is for (forBeneficiary, forApplication): one
    // payment per subject, whichever wallet pays.
    Json subject = Json::object();
    // What an earlier payment for the subject that settled does to this one.
    RepeatGuard::SettledRule settled = RepeatGuard::SettledRule::Refuses;
    // Before the user is asked about a payment settled long ago: whether
    // the application's record still lacks it.
    std::function<QFuture<bool>()> recordLacksIt = {};

    // How a payment ended, as far as the step goes on from it.
    struct Result
    {
        QString hash;            // the chain has it: the step moves on
        std::optional<BalanceRule::Rows> balances;   // the fresh balances read on the way
        bool alreadyPaid = false;   // an earlier payment for the subject has settled
        bool paidThrough = false;   // ... and its status and event went through
        QString pendingHash;        // an earlier one is on its way (or was sent again)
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
    // The balance of the last row of the coin as a step shows it ("0" for
    // none, "--" for a text that is no amount), or nothing without a row.
    static std::optional<QString> balanceText(const BalanceRule::Rows &rows, const QString &coin);
    // The kept record kind of the first payment (step 2).
    static constexpr qint64 kFirstPaymentType = 6;
    // The subject of a first payment (this beneficiary and project), and of
    // a second payment or an activation: the application as the service's
    // record shows it, its number and its beneficiary, so that a mail signed
    // for an application a chain started afresh gave the same number to is
    // never offered on another one.
    static Json forBeneficiary(const QString &beneficiary, const QString &project);
    static Json forApplication(qint64 indexId, const QString &beneficiary, const QString &project);
    // This device's newest payment of the kind for the subject that the
    // chain has not yet shown settled or void (its kept mail), if any.
    static std::optional<WalletTransRecordEntity> openPayment(const PageController &screen, qint64 tansType,
                                                              const Json &subject);
    // Where that payment stands by the chain's word: a page that opens says
    // so (on its way only for a mail the chain shows).
    struct KeptMail
    {
        enum Reach {
            None,    // no payment kept that may still land
            Shown,   // the chain shows it: followed until it settles
            Kept,    // the chain does not show it: a tap sends it again as signed
        };
        Reach reach = None;
        QString hash;
        QString wallet;   // the address of the wallet that signed it
    };
    static QFuture<KeptMail> keptMail(PageController &screen, qint64 tansType, const Json &subject);
    // The name of another wallet of the device whose kept payment waits to
    // be sent again on the step (it pays, so the step names it); empty when
    // none waits or the current wallet signed it.
    static QString waitingWalletName(const PageController &screen, const FullNodePaymentWatch *watch);
    // The token of the current instance, whose counter the first payments and the activation read.
    static qint64 currentInstanceToken(const PageController &screen);

private:
    // The kept mail stands unless the chain shows one of the rivals at its
    // height (then it is set aside, and the user told which took its place).
    static QFuture<KeptMail> standsAgainst(PageController *context, std::shared_ptr<NodeReadings> readings,
                                           const WalletTransRecordEntity &record,
                                           const QList<WalletTransRecordEntity> &others);
    // The live records of the kind kept for the subject, those of an
    // earlier build that can only be this application's included.
    static QList<WalletTransRecordEntity> recordsOf(const PageController &screen, qint64 tansType, const Json &subject);
    static void adoptEarlierRecords(const PageController &screen, qint64 tansType, const Json &subject);
};
