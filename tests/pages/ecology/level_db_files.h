#pragma once

// LevelDB files as the engine writes them (a log of batches, a sorted table
// of blocks as they are or packed with snappy), made by hand for the tests
// of what the wallet reads off the browser's profile. Checksums are left at
// zero: the wallet does not read them.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtEndian>

#include <functional>

namespace LevelDbFiles {

struct Put
{
    QByteArray key;
    QByteArray value;
    bool deleted = false;
};

inline QByteArray varint(quint64 value)
{
    QByteArray bytes;
    for (; value >= 0x80; value >>= 7)
        bytes.append(char((value & 0x7f) | 0x80));
    return bytes.append(char(value));
}

template<typename T>
QByteArray fixed(T value)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One batch: its puts and deletions numbered from `sequence` on.
inline QByteArray batch(quint64 sequence, const QList<Put> &puts)
{
    QByteArray bytes = fixed<quint64>(sequence) + fixed<quint32>(quint32(puts.size()));
    for (const Put &put : puts) {
        bytes += char(put.deleted ? 0 : 1) + varint(quint64(put.key.size())) + put.key;
        if (!put.deleted)
            bytes += varint(quint64(put.value.size())) + put.value;
    }
    return bytes;
}

// A log: each batch whole in a record, or in pieces (its first, middle
// ones, its last) where it does not fit in what is left of a block of
// 32 KiB; a block's end too short for a record's head is zeros.
inline QByteArray log(const QList<QByteArray> &batches)
{
    constexpr qsizetype kBlock = 32768;
    constexpr qsizetype kHead = 7;
    QByteArray bytes;
    for (const QByteArray &one : batches) {
        qsizetype at = 0;
        do {
            qsizetype room = kBlock - bytes.size() % kBlock;
            if (room < kHead) {
                bytes += QByteArray(room, '\0');
                room = kBlock;
            }
            const qsizetype piece = qMin(room - kHead, one.size() - at);
            const bool first = at == 0;
            const bool last = at + piece == one.size();
            const char kind = first && last ? 1 : first ? 2 : last ? 4 : 3;
            bytes += fixed<quint32>(0) + fixed<quint16>(quint16(piece)) + kind + one.mid(at, piece);
            at += piece;
        } while (at < one.size());
    }
    return bytes;
}

// Snappy's packing of `raw`: runs of one byte as copies of the byte before
// (a short copy where it fits, else a longer one), the rest as literals.
inline QByteArray packed(const QByteArray &raw)
{
    QByteArray bytes = varint(quint64(raw.size()));
    QByteArray literal;
    const auto flush = [&] {
        if (literal.isEmpty())
            return;
        bytes += char((literal.size() - 1) << 2) + literal;
        literal.clear();
    };
    for (qsizetype at = 0; at < raw.size();) {
        qsizetype run = 0;
        while (at > 0 && at + run < raw.size() && run < 64 && raw.at(at + run) == raw.at(at - 1))
            ++run;
        if (run < 4) {
            literal += raw.at(at++);
            if (literal.size() == 60)
                flush();
            continue;
        }
        flush();
        if (run <= 11)
            bytes += QByteArray(1, char((run - 4) << 2 | 1)) + char(1);
        else
            bytes += char((run - 1) << 2 | 2) + fixed<quint16>(1);
        at += run;
    }
    flush();
    return bytes;
}

// A block of a table: full keys, one restart.
inline QByteArray block(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    QByteArray bytes;
    for (const auto &[key, value] : entries)
        bytes += varint(0) + varint(quint64(key.size())) + varint(quint64(value.size())) + key + value;
    return bytes + fixed<quint32>(0) + fixed<quint32>(1);
}

inline QByteArray internalKey(const Put &put, quint64 sequence)
{
    return put.key + fixed<quint64>(sequence << 8 | (put.deleted ? 0 : 1));
}

// Data blocks, then an index of them (each entry a last key and the block's
// offset and size) and the footer naming it.
inline QByteArray withIndex(QByteArray bytes, const QList<QPair<QByteArray, QByteArray>> &index)
{
    const QByteArray indexBlock = block(index);
    QByteArray footer = varint(0) + varint(0) + varint(quint64(bytes.size())) + varint(quint64(indexBlock.size()));
    bytes += indexBlock + char(0) + fixed<quint32>(0);
    footer += QByteArray(40 - footer.size(), '\0');
    return bytes + footer + fixed<quint64>(0xdb4775248b80fb57ull);
}

// A table: one data block per list of puts (each numbered from its
// sequence), packed with snappy when `packedBlocks` says so (and made over
// by `damage` when given, from the block as it is), then its index and
// footer.
inline QByteArray table(const QList<QPair<quint64, QList<Put>>> &blocks, bool packedBlocks,
                        const std::function<QByteArray(const QByteArray &)> &damage = {})
{
    QByteArray bytes;
    QList<QPair<QByteArray, QByteArray>> index;
    for (const auto &[sequence, puts] : blocks) {
        QList<QPair<QByteArray, QByteArray>> entries;
        for (qsizetype i = 0; i < puts.size(); ++i)
            entries.append({internalKey(puts.at(i), sequence + quint64(i)), puts.at(i).value});
        const QByteArray contents = damage ? damage(block(entries)) : packedBlocks ? packed(block(entries)) : block(entries);
        index.append({entries.last().first, varint(quint64(bytes.size())) + varint(quint64(contents.size()))});
        bytes += contents + char(packedBlocks ? 1 : 0) + fixed<quint32>(0);
    }
    return withIndex(bytes, index);
}


}
