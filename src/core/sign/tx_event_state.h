#pragma once

#include "core/json/json_value.h"

// An event state of a transaction; the wallet's transactions carry none.
struct TxEventState
{
    JsonValue toJson() const { return JsonValue::Map{}; }
};
