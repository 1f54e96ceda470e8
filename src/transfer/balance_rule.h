#pragma once

#include "core/decimal.h"
#include "net/models/get_used_token_balance_detail_entity.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// Which fresh balance row a check reads: the last row whose token id and
// name match the ones given (an absent balance counts 0; no row, 0; a text
// that is no amount the chain holds, unknown).
struct BalanceRow
{
    std::optional<QString> tokenId;
    std::optional<QString> tokenName;

    static BalanceRow byId(qint64 tokenId) { return {QString::number(tokenId), std::nullopt}; }
    static BalanceRow byName(const QString &tokenName) { return {std::nullopt, tokenName}; }
    bool matches(const GetUsedTokenBalanceDetailEntity::Datum &row) const;
};

// What the fresh balances must cover before a transaction is signed. Each
// check has the key of the toast that refuses it; they run in the order
// they were added, and the first that fails refuses the transaction. A
// balance "covers" a sum when it is at least that sum; an unknown balance
// covers nothing and is refused as unread, never as too small.
class BalanceRule
{
public:
    using Rows = QList<GetUsedTokenBalanceDetailEntity::Datum>;

    // A refusal's toast: a translation key and the values its template
    // takes ("muvo_not_enough" names the token).
    struct Refusal
    {
        QString key;
        QVariantList args{};
    };

    // The refusal when the balances came without a row (or not at all).
    static inline const QString kNoBalances = QStringLiteral("tovc_not_enough_web");
    // The refusal when a checked balance could not be read.
    static inline const QString kUnreadable = QStringLiteral("balance_unreadable");

    // The row's balance must be above 0.
    BalanceRule &mustHold(const BalanceRow &row, const Refusal &refusal);
    // The row's balance must cover the sum.
    BalanceRule &mustCover(const BalanceRow &row, const Decimal &sum, const Refusal &refusal);
    // The row's balance must cover the sum and the fee.
    BalanceRule &mustCoverWithFee(const BalanceRow &row, const Decimal &sum, const Refusal &refusal);
    // At least one of the rows must be among the balances.
    BalanceRule &mustList(const QList<BalanceRow> &anyOf, const Refusal &refusal);

    // What refuses these rows, or nothing. Without the fee (not known yet)
    // the checks that need it are left for later.
    std::optional<Refusal> refusal(const Rows &rows, const std::optional<Decimal> &fee = std::nullopt) const;
    bool needsFee() const;

    // The balance a row selector reads from the rows; nothing when it is
    // no amount.
    static std::optional<Decimal> balanceOf(const Rows &rows, const BalanceRow &row);
    // That balance as a balance line shows it (four decimals; "--" for no
    // amount), or nothing when no row matches.
    static std::optional<QString> balanceText(const Rows &rows, const BalanceRow &row);

private:
    static bool lists(const Rows &rows, const BalanceRow &row);

    struct Check
    {
        BalanceRow row;
        Decimal sum;
        bool withFee = false;
        bool above = false;   // strictly above the sum
        Refusal refusal;
        QList<BalanceRow> anyOf{};   // set: one of these rows must be listed, nothing more
    };

    QList<Check> m_checks;
};
