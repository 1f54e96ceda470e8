#pragma once

#include "core/decimal.h"
#include "transfer/typed_amount.h"

#include <QString>

#include <optional>

// The amount rules of the send and cross-instance forms, in exact decimals:
// what an amount may take, what "send all" writes, and what a send is
// refused for. The fee is in whole coins of the native coin; for the native
// coin it comes out of the balance. A balance nobody could read is unknown:
// no amount is judged against it, and nothing is sent against it.
class SendAmountRules
{
public:
    SendAmountRules(bool native, std::optional<Decimal> balance, Decimal fee);

    // The amount judged against what it may take: the balance, less the fee
    // for the native coin. Against an unknown balance only its own problem.
    TypedAmount judged(const TypedAmount &amount) const;
    // The amount "send all" writes, or nothing when there is nothing to send.
    std::optional<QString> sendAll() const;
    // The toast refusing a send of this amount, or nothing: the amount's
    // own problem (an empty one too), a fee that never came, a balance
    // nobody could read, or "tovc_not_enough" for more than the balance.
    std::optional<QString> refusal(const TypedAmount &amount) const;

    // The send form's coin is the native one by its symbol.
    static bool isNativeSymbol(const QString &symbol) { return symbol == QLatin1String("TOVC"); }
    // What the cross-instance "send all" writes: the balance less the fee
    // for the native coin (token id "1"), the balance for another token,
    // cut to nine decimals and written with at least eight ("4.99000000");
    // "0.0000" for a zero balance or one below the fee, whichever token.
    static QString crossInstanceAll(const QString &tokenId, const Decimal &balance, const Decimal &fee);

    bool isNative() const { return m_native; }
    // The balance is known and below the fee.
    bool fallsShortOfFee() const { return m_balance && *m_balance < m_fee; }

private:
    // What an amount may take, of a known balance.
    TypedAmount::Spendable spendable() const { return {*m_balance, m_fee, m_native}; }

    bool m_native;
    std::optional<Decimal> m_balance;
    Decimal m_fee;
};
