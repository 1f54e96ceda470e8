#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What each step of a full-node application hands the next one.
struct FullNodeStepArgs
{
    std::optional<qint64> indexId;   // the application's index number; absent: each step's own default
    QString nodeTypeSelect;          // the kind's code; empty: none chosen
    QString benefitAddress;          // the beneficiary

    // An absent beneficiary is the current wallet's address.
    static FullNodeStepArgs fromArgs(const QVariantMap &arguments, const QString &currentWallet);
    QVariantMap toArgs() const;

    qint64 indexOr(qint64 fallback) const { return indexId.value_or(fallback); }

    // The name of the stored index row of the beneficiary's application
    // under the chain instance current now.
    static QString indexRowName(const QString &benefitAddress, const QString &instanceSymbol);
};
