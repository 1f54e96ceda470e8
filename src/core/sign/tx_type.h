#pragma once

#include <QString>

// The transaction type; its code is written as the transaction's "txType".
enum class TxType { TRANSFER = 11, TRANSFER_CROSS_OUT = 13 };

int codeOf(TxType type);
QString nameOf(TxType type);
// "TxType.TRANSFER"; debug texts only.
QString debugTextOf(TxType type);
