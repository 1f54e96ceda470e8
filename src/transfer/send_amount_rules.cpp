#include "transfer/send_amount_rules.h"

#include <QRegularExpression>

SendAmountRules::SendAmountRules(bool native, Decimal balance, Decimal fee)
    : m_native(native), m_balance(std::move(balance)), m_fee(std::move(fee))
{
}

SendAmountRules::Read SendAmountRules::read(const QString &trimmed)
{
    Decimal::ParseError why = Decimal::ParseError::None;
    const auto amount = Decimal::parse(trimmed, &why);
    if (!amount && why == Decimal::ParseError::TooManyDigits)
        return {std::nullopt, QStringLiteral("amount_too_many_digits")};
    if (!amount || *amount <= Decimal(0) || amount->scale() > kMaxDecimals)
        return {std::nullopt, QStringLiteral("send_amount_invalid")};
    return {amount, {}};
}

std::optional<QString> SendAmountRules::problem(const QString &amountText) const
{
    const QString trimmed = amountText.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const Read typed = read(trimmed);
    if (!typed.amount)
        return typed.problem;
    if (*typed.amount > ceiling())
        return m_native ? QStringLiteral("amount_above_balance_with_fee") : QStringLiteral("amount_above_balance");
    return std::nullopt;
}

std::optional<QString> SendAmountRules::sendAll() const
{
    if (m_balance <= Decimal(0) || (m_native && !coversFee()))
        return std::nullopt;
    return ceiling().toString();
}

std::optional<QString> SendAmountRules::refusal(const QString &amountText) const
{
    const Read typed = read(amountText.trimmed());
    if (!typed.amount)
        return typed.problem;
    if (m_fee <= Decimal(0))
        return QStringLiteral("send_fee_unknown");
    if (*typed.amount > ceiling())
        return QStringLiteral("tovc_not_enough");
    return std::nullopt;
}

QString SendAmountRules::acceptedInput(const QString &entered)
{
    static const QRegularExpression accepted(QStringLiteral("^\\d+\\.?\\d*"));
    return accepted.match(entered).captured();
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
    const QString text = Decimal(all.movePoint(kMaxDecimals).integerPart(), kMaxDecimals).toString();
    const qsizetype point = text.indexOf(u'.');
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    return text.left(point < 0 ? text.size() : point) + u'.' + fraction.leftJustified(8, u'0');
}
