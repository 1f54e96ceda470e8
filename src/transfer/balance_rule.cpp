/*
 * Collects balance checks in a call chain and later runs them against fresh rows, giving the first
 * refusal or nothing. The must... calls only append to m_checks; refusal() walks that list and
 * reads balances through balanceOf(), which picks rows with BalanceRow::matches(). A rule keeps no
 * rows, so it can be asked once without the fee and again with it.
 */
#include "transfer/balance_rule.h"

#include "transfer/chain_amount.h"

#include <algorithm>

namespace {

// Ids compare as the integers they read as (the explorer may write "01");
// a text that reads as none compares as it is.
bool sameTokenId(const std::optional<QString> &rowId, const QString &wanted)
{
    bool rowIsNumber = false;
    bool wantedIsNumber = false;
    const qint64 row = rowId ? rowId->trimmed().toLongLong(&rowIsNumber) : 0;
    const qint64 want = wanted.trimmed().toLongLong(&wantedIsNumber);
    // "01" and "1" both read as 1 and match. If either side is no number the raw texts must be
    // equal, and an absent row id equals none.
    return rowIsNumber && wantedIsNumber ? row == want : rowId == wanted;
}

}

bool BalanceRow::matches(const GetUsedTokenBalanceDetailEntity::Datum &row) const
{
    // An absent selector part accepts any value, so a selector with neither part matches every
    // row.
    return (!tokenId || sameTokenId(row.tokenId, *tokenId)) && (!tokenName || row.tokenName == tokenName);
}

BalanceRule &BalanceRule::mustHold(const BalanceRow &row, const Refusal &refusal)
{
    // A sum of 0 with the strict flag set: a balance of exactly 0 is refused.
    m_checks.append({row, Decimal(0), false, true, refusal});
    return *this;
}

BalanceRule &BalanceRule::mustCover(const BalanceRow &row, const Decimal &sum, const Refusal &refusal)
{
    m_checks.append({row, sum, false, false, refusal});
    return *this;
}

BalanceRule &BalanceRule::mustCoverWithFee(const BalanceRow &row, const Decimal &sum, const Refusal &refusal)
{
    m_checks.append({row, sum, true, false, refusal});
    return *this;
}

BalanceRule &BalanceRule::mustList(const QList<BalanceRow> &anyOf, const Refusal &refusal)
{
    // refusal() recognises a list check by its non-empty anyOf, so at least one row must be given.
    m_checks.append({BalanceRow{}, Decimal(0), false, false, refusal, anyOf});
    return *this;
}

std::optional<BalanceRule::Refusal> BalanceRule::refusal(const Rows &rows, const std::optional<Decimal> &fee) const
{
    if (rows.isEmpty())
        return Refusal{kNoBalances, {}};
    for (const Check &check : m_checks) {
        if (check.withFee && !fee)
            continue;
        if (!check.anyOf.isEmpty()) {
            const auto listed = [&rows](const BalanceRow &row) { return lists(rows, row); };
            if (std::none_of(check.anyOf.begin(), check.anyOf.end(), listed))
                return check.refusal;
            continue;
        }
        const auto balance = balanceOf(rows, check.row);
        if (!balance)
            return Refusal{kUnreadable, {}};
        const Decimal sum = check.withFee ? check.sum + *fee : check.sum;
        // With sum 5 and fee 0.1 a balance of 5 is refused and 5.1 passes; a strict check refuses
        // equality as well.
        if (check.above ? *balance <= sum : *balance < sum)
            return check.refusal;
    }
    return std::nullopt;
}

bool BalanceRule::needsFee() const
{
    return std::any_of(m_checks.begin(), m_checks.end(), [](const Check &check) { return check.withFee; });
}

std::optional<Decimal> BalanceRule::balanceOf(const Rows &rows, const BalanceRow &row)
{
    // Starts at 0 for the case of no matching row. Each match overwrites the one before, so an
    // unreadable last row gives nothing even after a readable one.
    std::optional<Decimal> balance = Decimal(0);
    for (const auto &candidate : rows)
        if (row.matches(candidate))
            balance = ChainAmount::read(candidate.tokenBalance);
    return balance;
}

std::optional<QString> BalanceRule::balanceText(const Rows &rows, const BalanceRow &row)
{
    // Tested apart because balanceOf() gives 0 for a missing row, which would look like a real
    // zero balance.
    if (!lists(rows, row))
        return std::nullopt;
    return ChainAmount::assetText(balanceOf(rows, row));
}

bool BalanceRule::lists(const Rows &rows, const BalanceRow &row)
{
    return std::any_of(rows.begin(), rows.end(), [&row](const auto &fresh) { return row.matches(fresh); });
}
