/*
 * Moves one cursor, m_at, through the view; a failed read clears m_ok for good, so a caller may do
 * several reads and check ok() once after them.
 */
#include "pages/ecology/byte_reader.h"

quint64 ByteReader::varint()
{
    quint64 value = 0;
    for (int shift = 0; m_ok && shift < 64 && m_at < m_data.size(); shift += 7) {
        const quint8 byte = quint8(m_data.at(m_at++));
        // The lowest seven bits come first: the bytes AC 02 give 0x2c | 2 << 7 = 300.
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    m_ok = false;
    return 0;
}

quint64 ByteReader::fixed(int bytes)
{
    quint64 value = 0;
    const QByteArrayView piece = take(quint64(bytes));
    for (qsizetype i = piece.size() - 1; i >= 0; --i)
        value = value << 8 | quint8(piece.at(i));
    return value;
}

QByteArrayView ByteReader::take(quint64 size)
{
    // Compared with what is left rather than added to m_at, so a huge size cannot overflow.
    if (!m_ok || size > quint64(m_data.size() - m_at)) {
        m_ok = false;
        return {};
    }
    const QByteArrayView piece = m_data.sliced(m_at, qsizetype(size));
    m_at += qsizetype(size);
    return piece;
}
