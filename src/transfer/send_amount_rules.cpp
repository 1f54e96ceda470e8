/*
 * Judges a typed amount against the balance and fee held since construction. spendable()
 * dereferences the balance, so each caller first makes sure that it is known.
 */
#include "transfer/send_amount_rules.h"

#include "transfer/balance_rule.h"

SendAmountRules::SendAmountRules(bool native, std::optional<Decimal> balance, Decimal fee)
    : m_native(native), m_balance(std::move(balance)), m_fee(std::move(fee))
{
}

TypedAmount SendAmountRules::judged(const TypedAmount &amount) const
{
    return m_balance ? amount.within(spendable()) : amount;
}

std::optional<QString> SendAmountRules::sendAll() const
{
    if (!m_balance || *m_balance <= Decimal(0) || (m_native && fallsShortOfFee()))
        return std::nullopt;
    return spendable().most().toString();
}

std::optional<QString> SendAmountRules::refusal(const TypedAmount &amount) const
{
    if (amount.isEmpty())
        return QStringLiteral("send_amount_invalid");
    if (!amount.isSendable())
        return amount.reasonKey();
    if (m_fee <= Decimal(0))
        return QStringLiteral("send_fee_unknown");
    if (!m_balance)
        return BalanceRule::kUnreadable;
    // The amount's own problems were returned above, so a failure here can only come from what the
    // balance allows.
    if (!judged(amount).isSendable())
        return QStringLiteral("tovc_not_enough");
    return std::nullopt;
}

QString SendAmountRules::crossInstanceAll(const QString &tokenId, const Decimal &balance, const Decimal &fee)
{
    if (balance - fee < Decimal(0) || balance == Decimal(0))
        return QStringLiteral("0.0000");
    // With a balance of 5 and a fee of 0.01, token "1" leaves 4.99 and another token the full 5.
    const Decimal all = tokenId == QLatin1String("1") ? balance - fee : balance;
    return TypedAmount::coinText(TypedAmount::coinsOf(TypedAmount::unitsOf(all)), 8);
}
