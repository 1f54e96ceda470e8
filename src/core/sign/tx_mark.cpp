/*
 * Gives a client mark its JSON and debug forms; empty names are still written, so both members are
 * present in the JSON.
 */
#include "core/sign/tx_mark.h"

JsonValue TxMark::toJson() const
{
    return JsonValue::Map{{QStringLiteral("clientName"), clientName}, {QStringLiteral("osName"), osName}};
}

QString TxMark::toString() const
{
    return QStringLiteral("TxMark{clientName='%1', osName='%2'}").arg(clientName, osName);
}

namespace TxMarkService {

TxMark newTxMark()
{
    return TxMark();
}

}
