/*
 * Reads text into an amount once and keeps the verdict with it. fromField cuts the text to its
 * leading number and hands it to fromText, which settles the problem; within then returns a new
 * value rather than changing this one. Unreadable or too fine text carries no coins, while zero or
 * an excess over the balance keeps them for baseUnits and detailText.
 */
#include "transfer/typed_amount.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

TypedAmount::TypedAmount(QString text, Problem problem, std::optional<Decimal> coins)
    : m_text(std::move(text)), m_problem(problem), m_coins(std::move(coins))
{
}

TypedAmount TypedAmount::fromField(const QString &entered)
{
    static const QRegularExpression accepted(u"^\\d+\\.?\\d*"_s);
    // Without a leading digit captured() is empty, so fromText reports Empty, not NotANumber.
    return fromText(accepted.match(entered).captured());
}

TypedAmount TypedAmount::fromText(const QString &text)
{
    if (text.isEmpty())
        return {};
    Decimal::ParseError why = Decimal::ParseError::None;
    const std::optional<Decimal> number = Decimal::parse(text, &why);
    if (!number)
        return {text, why == Decimal::ParseError::TooManyDigits ? Problem::TooManyDigits : Problem::NotANumber, {}};
    // Digits below the base unit would be dropped when signing: refused,
    // never cut (0.0000000001 is not 0 to whoever typed it).
    if (number->scale() > kDecimals)
        return {text, Problem::TooManyDecimals, {}};
    return {text, *number > Decimal(0) ? Problem::None : Problem::NotAboveZero, number};
}

TypedAmount TypedAmount::within(const Spendable &spendable) const
{
    // A sendable amount has m_coins set, so the dereference holds; an amount equal to most() still
    // passes.
    if (!isSendable() || *m_coins <= spendable.most())
        return *this;
    // With a balance of 5 and a fee of 0.1 paid in the coin, 4.95 exceeds 4.9 and ends here.
    return {m_text, spendable.paysFee ? Problem::AboveBalanceWithFee : Problem::AboveBalance, m_coins};
}

QString TypedAmount::reasonKey() const
{
    switch (m_problem) {
    case Problem::None:
    case Problem::Empty:
        return {};
    case Problem::NotANumber:
    case Problem::TooManyDecimals:
    case Problem::NotAboveZero:
        // One message names both rules a number must meet.
        return u"send_amount_invalid"_s;
    case Problem::TooManyDigits:
        return u"amount_too_many_digits"_s;
    case Problem::AboveBalance:
        return u"amount_above_balance"_s;
    case Problem::AboveBalanceWithFee:
        return u"amount_above_balance_with_fee"_s;
    }
    return {};
}

std::optional<BigInteger> TypedAmount::baseUnits() const
{
    if (!m_coins)
        return std::nullopt;
    return unitsOf(*m_coins);
}

QString TypedAmount::coinText(const Decimal &coins, int decimals)
{
    const QString plain = coins.toString();
    const qsizetype point = plain.indexOf(u'.');
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (decimals <= 0 && fraction.isEmpty())
        return plain;
    // 1.5 with 4 decimals becomes "1.5000"; leftJustified pads but does not cut a longer fraction.
    return (point < 0 ? plain : plain.left(point)) + u'.' + fraction.leftJustified(decimals, u'0');
}

QString TypedAmount::detailText() const
{
    return coinText(m_coins.value_or(Decimal(0)), 4);
}
