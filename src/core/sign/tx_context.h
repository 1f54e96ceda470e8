#pragma once

#include "core/json/json_value.h"
#include "core/sign/instance_type.h"
#include "core/sign/tx_event_type.h"
#include "core/sign/tx_mark.h"

#include <QString>

#include <optional>

// The context of a transaction: what it does on which instance, and the
// operation's own data. Its JSON text is part of what is hashed and signed.
struct TxContext
{
    InstanceType instanceType = InstanceType::Core;
    TxEventType eventType = TxEventType::CORE_INSTALL;
    qint64 referrerInstance = 0;
    QString referrerTx;
    qint64 crossToInstance = 0;
    // A record with a JSON form, or a text (the empty text for none).
    std::optional<JsonValue> data;
    std::optional<TxMark> txMark;

    TxContext &setReferrerTx(const QString &tx)
    {
        referrerTx = tx;
        return *this;
    }

    // The compact JSON text of the seven members, in this order:
    // "instanceType", "eventType", "referrerInstance", "referrerTx",
    // "crossToInstance", "data", "txMark". Throws CoreError while data or
    // txMark is unset, and when data has no JSON form (a big integer, a
    // real that is not finite, ...).
    QString toJson() const;
    QString toString() const;
};
