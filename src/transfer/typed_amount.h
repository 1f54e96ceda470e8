#pragma once

#include "core/big_integer.h"
#include "core/decimal.h"

#include <QString>

#include <optional>

// An amount as a form takes it, read once: the text the form keeps, the
// exact amount in coins and in base units (10^-9 coin), and why it cannot
// be sent. Every form that takes an amount reads it through this value, so
// what passes a form is what is signed, to the base unit; nothing goes
// through binary floating point.
class TypedAmount
{
public:
    static constexpr int kDecimals = 9;   // the chain's base unit

    // Why the amount cannot be sent: the first that applies, in this order.
    enum class Problem {
        None,
        Empty,                 // nothing yet: the field says nothing
        NotANumber,
        TooManyDigits,         // more than Decimal::kMaxDigits
        TooManyDecimals,       // finer than the base unit
        NotAboveZero,          // 0 base units, or fewer
        AboveBalance,
        AboveBalanceWithFee,   // above the balance less the fee it pays
    };

    // What an amount may take: the balance, less the fee when the coin sent
    // pays it.
    struct Spendable
    {
        Decimal balance;
        Decimal fee{0};
        bool paysFee = false;

        Decimal most() const { return paysFee ? balance - fee : balance; }
    };

    TypedAmount() = default;

    // Base units and coins, exactly: every conversion between the two goes
    // through these.
    static Decimal coinsOf(const BigInteger &units) { return Decimal(units, kDecimals); }
    static BigInteger unitsOf(const Decimal &coins) { return coins.movePoint(kDecimals).integerPart(); }
    // Coins written out with every decimal and at least `decimals` of them
    // ("0.001" with 1, "0.001000000" with 9, "1.0" with 1).
    static QString coinText(const Decimal &coins, int decimals);

    // What an amount field keeps of the entered text: digits, at most one
    // point and digits, cut at the first other character ("12.3.4" keeps
    // "12.3"; ".5" and "-2" keep nothing).
    static TypedAmount fromField(const QString &entered);
    // A whole text handed over as the amount (a page's request): read as it
    // is, nothing cut, so "1,5" or " 1" is no number.
    static TypedAmount fromText(const QString &text);

    // The same amount judged against what may be spent. An amount that is
    // no amount to send already keeps its problem.
    TypedAmount within(const Spendable &spendable) const;

    // The text kept, as the field shows it.
    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_problem == Problem::Empty; }
    Problem problem() const { return m_problem; }
    bool isSendable() const { return m_problem == Problem::None; }
    // The reason as a translation key for the line under the field; empty
    // when there is none or nothing was typed.
    QString reasonKey() const;

    // The exact amount, whenever the text is a number of whole base units
    // (also 0 or one above the balance); nothing otherwise.
    const std::optional<Decimal> &coins() const { return m_coins; }
    std::optional<BigInteger> baseUnits() const;
    // The amount as detail pages show it: every decimal, at least four
    // ("1.5000", "123456789.123456789"); "0.0000" without an amount.
    QString detailText() const;

private:
    TypedAmount(QString text, Problem problem, std::optional<Decimal> coins);

    QString m_text;
    Problem m_problem = Problem::Empty;
    std::optional<Decimal> m_coins;
};
