/*
 * Writes a transaction context as the JSON text for the chain and as a debug text. The first
 * refuses an incomplete context, while the second accepts one at any stage.
 */
#include "core/sign/tx_context.h"

#include "core/core_error.h"
#include "core/json/json_encoder.h"

QString TxContext::toJson() const
{
    // Only unset values are refused: data holding the empty text passes, so an operation without
    // data still has to set it.
    if (!data || !txMark)
        throw CoreError(QStringLiteral("The transaction context has no data or mark yet"));
    // The chain reads the context with a standard JSON reader: no big integers here.
    return JsonEncoder::standard().convert(JsonValue::Map{
        {QStringLiteral("instanceType"), nameOf(instanceType)},
        {QStringLiteral("eventType"), nameOf(eventType)},
        {QStringLiteral("referrerInstance"), referrerInstance},
        {QStringLiteral("referrerTx"), referrerTx},
        {QStringLiteral("crossToInstance"), crossToInstance},
        {QStringLiteral("data"), *data},
        {QStringLiteral("txMark"), txMark->toJson()},
    });
}

QString TxContext::toString() const
{
    QString dataText = QStringLiteral("null");
    if (data) {
        try {
            // Unlike toJson(), this uses the encoder for big integers, so data that the chain's
            // form refuses can still be shown.
            dataText = JsonEncoder::withBigIntegers().convert(*data);
        } catch (const CoreError &) {
            // Data without a JSON form becomes a question mark, so that printing a context does
            // not throw for it.
            dataText = QStringLiteral("?");
        }
    }
    return QStringLiteral("TxContext{instanceType=%1, eventType=%2, referrerInstance=%3, referrerTx='%4', "
                          "crossToInstance=%5, data=%6, txMark=%7}")
        .arg(debugTextOf(instanceType), debugTextOf(eventType), QString::number(referrerInstance), referrerTx,
             QString::number(crossToInstance), dataText,
             txMark ? txMark->toString() : QStringLiteral("null"));
}
