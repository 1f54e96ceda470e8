/*
 * Writes a transaction's output as JSON and as the text that also opens the transaction's hash
 * text.
 */
#include "core/sign/tx_output.h"

JsonValue TxOutput::toJson() const
{
    return JsonValue::Map{{QStringLiteral("instance"), instance},
                          {QStringLiteral("targetTx"), targetTx},
                          {QStringLiteral("amount"), amount}};
}

// Tx_d::toHashString() includes this text, so changing its format changes transaction hashes.
QString TxOutput::toString() const
{
    return QStringLiteral("TxOutput{instance=%1, targetTx='%2', amount=%3}")
        .arg(QString::number(instance), targetTx, amount.toString());
}

namespace TxOutputService {

TxOutput newOutput()
{
    return TxOutput();
}

}
