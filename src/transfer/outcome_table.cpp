#include "transfer/outcome_table.h"

using namespace Qt::StringLiterals;

ResultSpec ResultSpec::send(bool fromWalletMainPage)
{
    return {{{u"fromWalletMainPage"_s, fromWalletMainPage}}};
}

ResultSpec ResultSpec::crossInstance()
{
    return {{{u"fromWalletMainPage"_s, true}, {u"fromWalletCrossPage"_s, true}}};
}

ResultSpec ResultSpec::governance(const QString &flag)
{
    return {{{u"fromWalletVotePage"_s, true}, {flag, true}}};
}

QVariant OutcomeTable::resend()
{
    return QVariantMap{{u"resend"_s, true}};
}

bool OutcomeTable::isResend(const QVariant &result)
{
    return result.toMap().value(u"resend"_s).toBool();
}

ResultSpec ResultSpec::deployment()
{
    ResultSpec spec = send(true);
    spec.flags.insert(u"isDeploy"_s, true);
    return spec;
}

FailureDialog OutcomeTable::broadcastFailed()
{
    return {u"broadcast_transaction_failed"_s, {}, u"close"_s, u"operate_again"_s};
}

OutcomeView OutcomeTable::viewOf(const TransactionOutcome &outcome, const ResultSpec &spec)
{
    OutcomeView view;
    const auto resultPage = [&view, &spec](const GetTxListContent &row) {
        view.route = kResultRoute;
        view.arguments = spec.flags;
        view.arguments.insert(u"txListContent"_s, QVariant::fromValue(row));
    };
    switch (outcome.kind) {
    case TransactionOutcome::Accepted:
        // A screen that wanted no row (the browser's) answers its page itself.
        if (!outcome.pending)
            break;
        resultPage(*outcome.pending);
        if (outcome.pendingStyle == TransactionIntent::PendingStyle::Full)
            view.announced = outcome.pending;
        break;
    case TransactionOutcome::StatusUnknown:
        // Nobody knows yet whether the node took it: the result page looks
        // the hash up and only then offers to send again.
        resultPage(GetTxListContent::fromFields({.hash = outcome.hash}));
        view.arguments.insert(u"statusUnknown"_s, true);
        break;
    case TransactionOutcome::Refused:
    case TransactionOutcome::Repeated:
    case TransactionOutcome::Failed:
        view.toastKey = outcome.toastKey;
        view.toastArgs = outcome.toastArgs;
        break;
    case TransactionOutcome::WrongPassword:
    case TransactionOutcome::Cancelled:
        break;   // the gate has said what there was to say
    }
    return view;
}
