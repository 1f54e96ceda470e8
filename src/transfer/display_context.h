#pragma once

#include "core/sign/instance_type.h"
#include "core/sign/tx_event_type.h"

#include <QList>
#include <QString>

#include <utility>

// A transaction's context as the confirmation sheets print it for the user
// to read and copy: "{", the pairs as a quoted key, ": " and the value,
// joined by ", ", then "}"; texts stand in double quotes, numbers bare, a
// nested context printed the same way. Display only: what is signed is the
// context record's JSON.
class DisplayContext
{
public:
    DisplayContext &text(const QString &key, const QString &value);
    DisplayContext &number(const QString &key, qint64 value);
    DisplayContext &nested(const QString &key, const DisplayContext &value);
    // The value printed as it is (an empty one leaves nothing after the colon).
    DisplayContext &bare(const QString &key, const QString &value);

    QString toString() const;

    // A governance action's context on its instance: type, event, the
    // instance as referrer and cross target, an empty referrer transaction,
    // the action's data and an empty client mark.
    static DisplayContext governance(InstanceType instanceType, TxEventType eventType, qint64 instance,
                                     const DisplayContext &data);
    // The client mark every context ends with: no client and no system named.
    static DisplayContext emptyMark();

private:
    QList<std::pair<QString, QString>> m_pairs;
};
