#pragma once

#include "core/decimal.h"

#include <QString>

#include <optional>

// The amount rules of the send and cross-instance forms, in exact decimals:
// what the amount field says about the amount typed so far, what "send all"
// writes, and what a send is refused for. The fee is in whole coins of the
// native coin; for the native coin it comes out of the balance.
class SendAmountRules
{
public:
    static constexpr int kMaxDecimals = 9;   // the chain's base unit

    SendAmountRules(bool native, Decimal balance, Decimal fee);

    // Why the amount in the field cannot be sent, as a translation key to
    // show under it, or nothing (also for an empty field): not a number,
    // more than 64 digits, not above 0, more than nine decimals, or more
    // than the balance (less the fee, for the native coin).
    std::optional<QString> problem(const QString &amountText) const;
    // The amount "send all" writes, or nothing when there is nothing to send.
    std::optional<QString> sendAll() const;
    // The toast refusing a send of this amount, or nothing: the field's
    // problem, a fee that never came, or "tovc_not_enough" for more than
    // the balance.
    std::optional<QString> refusal(const QString &amountText) const;

    // The send form's coin is the native one by its symbol.
    static bool isNativeSymbol(const QString &symbol) { return symbol == QLatin1String("TOVC"); }
    // What the amount field accepts of entered text: digits, at most one
    // point and digits, cut at the first other character.
    static QString acceptedInput(const QString &entered);
    // The balance text as the balance service writes it; 0 when unreadable.
    static Decimal balanceOf(const QString &text);
    // What the cross-instance "send all" writes: the balance less the fee
    // for the native coin (token id "1"), the balance for another token,
    // cut to nine decimals and written with at least eight ("4.99000000");
    // "0.0000" for a zero balance or one below the fee, whichever token.
    static QString crossInstanceAll(const QString &tokenId, const Decimal &balance, const Decimal &fee);

    bool isNative() const { return m_native; }
    bool coversFee() const { return m_balance >= m_fee; }

private:
    // Most that may be sent: the balance, less the fee for the native coin.
    Decimal ceiling() const { return m_native ? m_balance - m_fee : m_balance; }
    // The amount of a text, or why it is no amount that can be sent at all.
    struct Read
    {
        std::optional<Decimal> amount;
        QString problem;   // a translation key, when there is no amount
    };
    static Read read(const QString &trimmed);

    bool m_native;
    Decimal m_balance;
    Decimal m_fee;
};
