#include "transfer/send_amount_rules.h"

SendAmountRules::SendAmountRules(bool native, Decimal balance, Decimal fee)
    : m_native(native), m_balance(std::move(balance)), m_fee(std::move(fee))
{
}

std::optional<QString> SendAmountRules::sendAll() const
{
    if (m_balance <= Decimal(0) || (m_native && !coversFee()))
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
    if (!amount.within(spendable()).isSendable())
        return QStringLiteral("tovc_not_enough");
    return std::nullopt;
}

Decimal SendAmountRules::balanceOf(const QString &text)
{
    return Decimal::parse(text.trimmed()).value_or(Decimal(0));
}

QString SendAmountRules::crossInstanceAll(const QString &tokenId, const Decimal &balance, const Decimal &fee)
{
    if (balance - fee < Decimal(0) || balance == Decimal(0))
        return QStringLiteral("0.0000");
    const Decimal all = tokenId == QLatin1String("1") ? balance - fee : balance;
    return TypedAmount::coinText(TypedAmount::coinsOf(TypedAmount::unitsOf(all)), 8);
}
