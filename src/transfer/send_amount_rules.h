#pragma once

#include "core/decimal.h"

#include <QString>

#include <optional>

// The send screen's amount rules, in exact decimals: what typing does to the
// amount field, what "send all" writes, and what a send is refused for. The
// fee is in whole coins of the native coin; for the native coin it comes out
// of the balance.
class SendAmountRules
{
public:
    static constexpr int kMaxDecimals = 9;   // the chain's base unit

    SendAmountRules(QString symbol, Decimal balance, Decimal fee);

    // What typing leaves in the field.
    struct Typed
    {
        enum Kind { Keep, Clear, ClearNotEnough, Replace };
        Kind kind = Keep;
        QString text;   // for Replace
    };
    Typed onTyped(const QString &amountText) const;
    // The amount "send all" writes, or nothing when there is nothing to send.
    std::optional<QString> sendAll() const;
    // The translation key refusing a send of this amount, or nothing.
    std::optional<QString> refusal(const QString &amountText) const;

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

    bool isNative() const { return m_symbol == QLatin1String("TOVC"); }
    bool coversFee() const { return m_balance >= m_fee; }

private:
    // Most that may be sent: the balance, less the fee for the native coin.
    Decimal ceiling() const { return isNative() ? m_balance - m_fee : m_balance; }

    QString m_symbol;
    Decimal m_balance;
    Decimal m_fee;
};
