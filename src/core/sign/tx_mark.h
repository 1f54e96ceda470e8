#pragma once

#include "core/json/json_value.h"

#include <QString>

// The client mark inside a transaction context; the wallet leaves both empty.
struct TxMark
{
    QString clientName;
    QString osName;

    TxMark &setClientName(const QString &name)
    {
        clientName = name;
        return *this;
    }
    TxMark &setOsName(const QString &name)
    {
        osName = name;
        return *this;
    }

    // {"clientName":..,"osName":..}
    JsonValue toJson() const;
    QString toString() const;
};

namespace TxMarkService {
TxMark newTxMark();
}
