#pragma once

#include "core/password_gate.h"
#include "net/models/get_tx_list_content.h"
#include "transfer/transaction_outcome.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// What a screen adds to the result page's arguments besides the row.
struct ResultSpec
{
    QVariantMap flags;

    // The send screen: "fromWalletMainPage" as the screen was opened with.
    static ResultSpec send(bool fromWalletMainPage);
    // The cross-instance transfer.
    static ResultSpec crossInstance();
    // A governance action: "fromWalletVotePage" and its flag ("isVote", "isApply" or "isLock").
    static ResultSpec governance(const QString &flag);
    // A token deployment: as a send from the wallet's page, "isDeploy".
    static ResultSpec deployment();
};

// What the user sees of an outcome; an empty part shows nothing.
struct OutcomeView
{
    QString toastKey;
    QVariantList toastArgs;
    std::optional<FailureDialog> dialog;
    std::optional<GetTxListContent> announced;   // sent with "refreshTransListAfterSend"
    QString route;                               // the result page
    QVariantMap arguments;
};

// The one table from an outcome to what the user sees, the same for every
// screen that signs: the result page for a transaction the node took (and
// for one whose answer was lost, which the page then looks up), a toast for
// a balance refusal or a failure the service client has not told, the
// failure dialog for an answer without a hash, a toast for one of a kind
// already on its way, nothing more after the gate ended it.
class OutcomeTable
{
public:
    static inline const QString kResultRoute = QStringLiteral("/successSend");
    // What the result page closes with when the chain's word ended the
    // transaction (it can never land) and the user chose to send it anew:
    // the form keeps its fields for the next tap.
    static QVariant resend();
    static bool isResend(const QVariant &result);

    static OutcomeView viewOf(const TransactionOutcome &outcome, const ResultSpec &spec);
    static FailureDialog broadcastFailed();
};
