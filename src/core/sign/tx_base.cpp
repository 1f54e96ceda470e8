/*
 * Builds the debug text of the fields in TxBase, which Tx_d::toString() places before its own
 * fields.
 */
#include "core/sign/tx_base.h"

#include <QStringList>

namespace {

// Nothing is escaped, so a quote inside the text looks like the closing one; the result is meant
// for reading, not for parsing.
QString quoted(const QString &text)
{
    return u'\'' + text + u'\'';
}

}

QString TxBase::fieldsText() const
{
    // Event states show only their number, such as "eventStates=[0 items]". An unset minedSign
    // prints as a bare null, while an empty one prints as two quotes, so the two can be told
    // apart. The hash text is built separately in Tx_d::toHashString(), so a change here leaves
    // hashes alone.
    const QStringList fields = {
        QStringLiteral("instance=") + QString::number(instance),
        QStringLiteral("version=") + QString::number(version),
        QStringLiteral("timestamp=") + QString::number(timestamp),
        QStringLiteral("token=") + QString::number(token),
        QStringLiteral("from=") + quoted(from),
        QStringLiteral("to=") + quoted(to),
        QStringLiteral("value=") + value.toString(),
        QStringLiteral("gas=") + gas.toString(),
        QStringLiteral("gasType=") + QString::number(gasType),
        QStringLiteral("gasLimit=") + QString::number(gasLimit),
        QStringLiteral("gasInputData=") + gasInputData.toString(),
        QStringLiteral("txHeight=") + QString::number(txHeight),
        QStringLiteral("txType=") + QString::number(txType),
        QStringLiteral("context=") + quoted(context),
        QStringLiteral("remarks=") + quoted(remarks),
        QStringLiteral("blockCondition=") + QString::number(blockCondition),
        QStringLiteral("hash=") + quoted(hash),
        QStringLiteral("senderSign=") + quoted(senderSign),
        QStringLiteral("status=") + QString::number(status),
        QStringLiteral("eventStatus=") + QString::number(eventStatus),
        QStringLiteral("eventInfo=") + quoted(eventInfo),
        QStringLiteral("eventStates=[%1 items]").arg(eventStates.size()),
        QStringLiteral("bleedValue=") + bleedValue.toString(),
        QStringLiteral("minedSign=") + (minedSign ? quoted(*minedSign) : QStringLiteral("null")),
    };
    return fields.join(QStringLiteral(", "));
}
