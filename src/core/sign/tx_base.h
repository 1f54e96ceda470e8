#pragma once

#include "core/big_integer.h"
#include "core/sign/tx_event_state.h"
#include "core/sign/tx_input_data.h"

#include <QString>

#include <optional>
#include <vector>

// The fields every chain transaction has, in their wire order. Amounts are
// in the chain's base unit (10^-9 of a coin).
struct TxBase
{
    qint64 instance = 0;
    qint64 version = 0;
    qint64 timestamp = 0; // milliseconds since the epoch
    qint64 token = 0;
    QString from;
    QString to; // an address, or a word naming an instance operation
    BigInteger value;
    BigInteger gas;
    qint64 gasType = 0;
    qint64 gasLimit = 0;
    TxInputData gasInputData;
    qint64 txHeight = 0;
    qint64 txType = 0;
    QString context; // the JSON text of a TxContext
    QString remarks;
    qint64 blockCondition = 0;
    QString hash;       // "0x" + 64 hex digits
    QString senderSign; // "0x" + hex of signature and public key
    qint64 status = 0;
    qint64 eventStatus = 0;
    QString eventInfo;
    std::vector<TxEventState> eventStates;
    BigInteger bleedValue;
    std::optional<QString> minedSign;

    void setVersion(qint64 v) { version = v; }
    void setStatus(qint64 v) { status = v; }
    void setGasType(qint64 v) { gasType = v; }
    void setGasLimit(qint64 v) { gasLimit = v; }
    void setBlockCondition(qint64 v) { blockCondition = v; }
    TxBase &setEventInfo(const QString &info)
    {
        eventInfo = info;
        return *this;
    }

protected:
    // "name=value" of every field above, separated by ", ".
    QString fieldsText() const;
};
