#pragma once

#include "core/json/json_value.h"
#include "core/sign/tx_input.h"

#include <QString>

#include <vector>

// The input data (and fee input data) of a transaction: always empty.
struct TxInputData
{
    std::vector<TxInput> inputs;

    static TxInputData newEmptyInputData() { return TxInputData(); }

    // The list of inputs (an empty array).
    JsonValue toJson() const;
    QString toString() const;
};
