/*
 * Turns a transaction type into its number, its name or a debug text; a value outside the enum
 * gets an empty name.
 */
#include "core/sign/tx_type.h"

int codeOf(TxType type)
{
    return int(type);
}

QString nameOf(TxType type)
{
    switch (type) {
    case TxType::TRANSFER: return QStringLiteral("TRANSFER");
    case TxType::TRANSFER_CROSS_OUT: return QStringLiteral("TRANSFER_CROSS_OUT");
    }
    return QString();
}

QString debugTextOf(TxType type)
{
    return QStringLiteral("TxType.") + nameOf(type);
}
