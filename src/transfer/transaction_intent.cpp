/*
 * Works out which payment an intent stands for and whether a kept mail asks for the same one.
 * subject() and asksTheSame() both build on signedContext() and units(), so the two agree on
 * context and value.
 */
#include "transfer/transaction_intent.h"

#include "core/amount.h"
#include "core/json/json_codec_ex.h"
#include "core/sign/mail.h"
#include "core/sign/tx_d.h"

std::optional<QString> TransactionIntent::signedContext() const
{
    try {
        return ChainSign::newTransferContext(sign.instance.value_or(instance), sign.toInstance, sign.instanceType,
                                             sign.txEventType, sign.contextData)
                .toJson();
    } catch (const std::exception &) {
        return std::nullopt;   // nothing the road could sign either
    }
}

BigInteger TransactionIntent::units() const
{
    // A set value wins over the amount; otherwise any fraction below one base unit is dropped.
    return value.value_or(GasFeeUtil::convertToTovcByDecimal(amount).integerPart());
}

Json TransactionIntent::subject() const
{
    if (record && !record->subject.empty())
        return record->subject;
    // A context that cannot be made leaves "says" empty here, while asksTheSame() then matches
    // nothing.
    return {{"from", sender.toStdString()},      {"instance", instance},
            {"token", token},                    {"to", receiver.toStdString()},
            {"value", units().toString().toStdString()}, {"says", signedContext().value_or(QString()).toStdString()}};
}

std::function<bool(const QString &)> TransactionIntent::asksTheSame() const
{
    const std::optional<QString> context = signedContext();
    if (!context)
        return [](const QString &) { return false; };
    // Everything is captured by copy, so the check stays valid after the intent is gone or
    // changed.
    return [context = *context, units = units(), sender = sender, instance = instance, token = token,
            receiver = receiver](const QString &mail) {
        try {
            // The transaction is encoded text inside the mail's body, hence two decodings; a throw
            // from either ends in the catch.
            const Tx_d tx = Tx_d::fromJson(JsonCodecEx::decode(Mail::fromJson(JsonCodecEx::decode(mail)).body));
            return tx.from == sender && tx.instance == instance && tx.token == token && tx.to == receiver
                   && tx.value == units && tx.context == context;
        } catch (const std::exception &) {
            return false;   // a mail that does not read asks nothing
        }
    };
}
