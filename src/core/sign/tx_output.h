#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"

#include <QString>

// The output part of a transaction; the wallet always sends the empty one.
struct TxOutput
{
    qint64 instance = 0;
    QString targetTx;
    BigInteger amount;

    // {"instance":..,"targetTx":..,"amount":..}
    JsonValue toJson() const;
    QString toString() const;
};

namespace TxOutputService {
TxOutput newOutput();
}
