#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Reads numbers and pieces off bytes the browser's engine wrote (LevelDB's
// files, protobuf messages): varints and little-endian numbers. Past the
// end, or at a varint cut short, it reads nothing more and is no longer
// ok().
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView data)
        : m_data(data)
    {
    }

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at >= m_data.size(); }

    quint64 varint();
    quint64 fixed(int bytes);
    QByteArrayView take(quint64 size);

private:
    QByteArrayView m_data;
    qsizetype m_at = 0;
    bool m_ok = true;
};
