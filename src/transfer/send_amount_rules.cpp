#include "transfer/send_amount_rules.h"

#include <QRegularExpression>

namespace {

// A replaced amount reads as a real would print: "10.0", "1.49".
QString realText(const Decimal &value)
{
    const QString text = value.toString();
    return value.isInteger() ? text + QStringLiteral(".0") : text;
}

}

SendAmountRules::SendAmountRules(QString symbol, Decimal balance, Decimal fee)
    : m_symbol(std::move(symbol)), m_balance(std::move(balance)), m_fee(std::move(fee))
{
}

SendAmountRules::Typed SendAmountRules::onTyped(const QString &amountText) const
{
    const QString trimmed = amountText.trimmed();
    if (trimmed.isEmpty() || m_balance <= Decimal(0))
        return {Typed::Clear, {}};
    if (isNative() && !coversFee())
        return {Typed::ClearNotEnough, {}};
    const auto amount = Decimal::parse(trimmed);
    if (amount && *amount > ceiling())
        return {Typed::Replace, realText(ceiling())};
    return {};
}

std::optional<QString> SendAmountRules::sendAll() const
{
    if (m_balance <= Decimal(0) || (isNative() && !coversFee()))
        return std::nullopt;
    return ceiling().toString();
}

std::optional<QString> SendAmountRules::refusal(const QString &amountText) const
{
    const auto amount = Decimal::parse(amountText.trimmed());
    if (!amount || *amount <= Decimal(0) || amount->scale() > kMaxDecimals)
        return QStringLiteral("send_amount_invalid");
    if (m_fee <= Decimal(0))
        return QStringLiteral("send_fee_unknown");
    if (isNative() && m_balance < *amount + m_fee)
        return QStringLiteral("tovc_not_enough");
    if (!isNative() && m_balance < *amount)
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
