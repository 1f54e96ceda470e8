/*
 * Writes input data as a JSON list with one empty object per input, and as a debug text giving
 * their number.
 */
#include "core/sign/tx_input_data.h"

JsonValue TxInputData::toJson() const
{
    JsonValue::List list;
    list.reserve(inputs.size());
    for (const TxInput &input : inputs)
        list.push_back(input.toJson());
    return list;
}

QString TxInputData::toString() const
{
    return QStringLiteral("TxInputData{inputs=[%1 items]}").arg(inputs.size());
}
