#pragma once

#include "core/json/json_value.h"

// An element of a transaction's input data; the wallet never fills one.
struct TxInput
{
    JsonValue toJson() const { return JsonValue::Map{}; }
};
