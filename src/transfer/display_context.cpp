/*
 * Collects key and value pairs and prints them as one line of text. The adders for text, numbers
 * and nested contexts turn their value into finished text and hand it to bare(), which stores the
 * pair and returns the same object so that calls chain.
 */
#include "transfer/display_context.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString quoted(const QString &text) { return u"\""_s + text + u"\""_s; }

}

DisplayContext &DisplayContext::text(const QString &key, const QString &value) { return bare(key, quoted(value)); }

DisplayContext &DisplayContext::number(const QString &key, qint64 value) { return bare(key, QString::number(value)); }

DisplayContext &DisplayContext::nested(const QString &key, const DisplayContext &value)
{
    // The inner context becomes text here, so pairs added to it later do not show.
    return bare(key, value.toString());
}

DisplayContext &DisplayContext::bare(const QString &key, const QString &value)
{
    // Pairs keep the order of the calls, and a key given twice is printed twice.
    m_pairs.append({key, value});
    return *this;
}

QString DisplayContext::toString() const
{
    QStringList parts;
    for (const auto &[key, value] : m_pairs)
        parts << quoted(key) + u": "_s + value;
    return u"{"_s + parts.join(u", "_s) + u"}"_s;
}

DisplayContext DisplayContext::governance(InstanceType instanceType, TxEventType eventType, qint64 instance,
                                          const DisplayContext &data)
{
    return DisplayContext()
        .text(u"instanceType"_s, nameOf(instanceType))
        .text(u"eventType"_s, nameOf(eventType))
        .number(u"referrerInstance"_s, instance)
        .text(u"referrerTx"_s, {})
        .number(u"crossToInstance"_s, instance)
        .nested(u"data"_s, data)
        .nested(u"txMark"_s, emptyMark());
}

DisplayContext DisplayContext::emptyMark()
{
    return DisplayContext().text(u"clientName"_s, {}).text(u"osName"_s, {});
}
