#include "pages/ecology/level_db_folder.h"

#include "pages/ecology/byte_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <snappy.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The latest record of each key seen so far.
class Records
{
public:
    void note(QByteArrayView key, quint64 sequence, bool deleted, qint64 valueSize)
    {
        Record &record = m_latest[key.toByteArray()];
        if (record.sequence <= sequence)
            record = {sequence, deleted, valueSize};
    }

    // Each key not deleted, with the size of its value.
    QHash<QByteArray, qint64> live() const
    {
        QHash<QByteArray, qint64> kept;
        for (auto record = m_latest.cbegin(); record != m_latest.cend(); ++record) {
            if (!record->deleted)
                kept.insert(record.key(), record->valueSize);
        }
        return kept;
    }

private:
    struct Record
    {
        quint64 sequence = 0;
        bool deleted = false;
        qint64 valueSize = 0;
    };
    QHash<QByteArray, Record> m_latest;
};

// A block as snappy packs it, inflated by snappy itself once it has checked
// the whole block (what it claims to inflate to, each copy within what came
// before): empty when it is none. Nothing is made room for before that.
QByteArray inflate(QByteArrayView packed)
{
    size_t size = 0;
    if (!snappy::IsValidCompressedBuffer(packed.data(), size_t(packed.size()))
        || !snappy::GetUncompressedLength(packed.data(), size_t(packed.size()), &size))
        return {};
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    return snappy::RawUncompress(packed.data(), size_t(packed.size()), out.data()) ? out : QByteArray();
}

// A batch of a log: its first sequence number, the count, then each put
// (1, the key, the value) or deletion (0, the key).
void readBatch(QByteArrayView batch, Records &records)
{
    ByteReader in(batch);
    const quint64 sequence = in.fixed(8);
    const quint64 count = in.fixed(4);
    for (quint64 i = 0; i < count && in.ok(); ++i) {
        const quint64 kind = in.fixed(1);
        if (kind > 1)
            return;
        const QByteArrayView key = in.take(in.varint());
        const qint64 valueSize = kind == 1 ? in.take(in.varint()).size() : 0;
        if (in.ok())
            records.note(key, sequence + i, kind == 0, valueSize);
    }
}

// A log: blocks of 32 KiB, each a run of records (a checksum, the length
// and the kind: a whole batch, or its first, a middle or its last piece),
// what is left of a block too short for a record's head zeros.
void readLog(QByteArrayView log, Records &records)
{
    constexpr qsizetype kBlock = 32768;
    constexpr qsizetype kHead = 7;
    enum Kind : quint64 { Whole = 1, First, Middle, Last };
    QList<QByteArrayView> pieces;   // of the batch being read, once its first came
    for (qsizetype block = 0; block < log.size(); block += kBlock) {
        ByteReader in(log.sliced(block, qMin(kBlock, log.size() - block)));
        for (qsizetype left = qMin(kBlock, log.size() - block); left >= kHead;) {
            (void)in.fixed(4);
            const quint64 length = in.fixed(2);
            const quint64 kind = in.fixed(1);
            const QByteArrayView piece = in.take(length);
            if (!in.ok())
                break;
            left -= kHead + piece.size();
            if (kind == First)
                pieces = {piece};
            else if (kind == Middle && !pieces.isEmpty())
                pieces.append(piece);
            if (kind == Whole) {
                readBatch(piece, records);
            } else if (kind == Last && !pieces.isEmpty()) {
                QByteArray batch;
                qsizetype size = piece.size();
                for (const QByteArrayView earlier : std::as_const(pieces))
                    size += earlier.size();
                batch.reserve(size);
                for (const QByteArrayView earlier : std::as_const(pieces))
                    batch.append(earlier);
                readBatch(batch.append(piece), records);
            }
            // Zeros, room the engine keeps for records to come, end a batch too.
            if (kind != First && kind != Middle)
                pieces.clear();
        }
    }
}

// A block of a table at `offset`: its contents, then a byte for how they
// are packed (0 as they are, 1 snappy) and a checksum, all within the table.
// Inflated into `inflated` when packed.
QByteArrayView block(QByteArrayView table, quint64 offset, quint64 size, QByteArray &inflated)
{
    constexpr quint64 kChecksum = 4;
    ByteReader in(table);
    (void)in.take(offset);
    const QByteArrayView contents = in.take(size);
    const quint64 packing = in.fixed(1);
    (void)in.take(kChecksum);
    if (!in.ok())
        return {};
    switch (packing) {
    case 0:
        return contents;
    case 1:
        inflated = inflate(contents);
        return inflated;
    default:
        return {};
    }
}

// The entries of a block: each key shares a prefix with the one before
// (its length, then the rest's and the value's lengths, the rest, the
// value), and the block ends with where full keys start again and their
// count.
void forEachEntry(QByteArrayView block, const std::function<void(QByteArrayView, QByteArrayView)> &each)
{
    if (block.size() < 4)
        return;
    const quint64 restarts = ByteReader(block.last(4)).fixed(4);
    if (restarts > quint64(block.size() - 4) / 4)
        return;
    ByteReader in(block.first(block.size() - 4 - qsizetype(restarts) * 4));
    QByteArray key;
    while (in.ok() && !in.atEnd()) {
        const quint64 shared = in.varint();
        const quint64 rest = in.varint();
        const quint64 valueSize = in.varint();
        if (!in.ok() || shared > quint64(key.size()))
            return;
        key.truncate(qsizetype(shared));
        key.append(in.take(rest));
        const QByteArrayView value = in.take(valueSize);
        if (in.ok())
            each(key, value);
    }
}

// A sorted table: its footer names its index, whose entries name its data
// blocks in file order; a key there ends with 8 bytes, its sequence number
// and its kind (1 a put, 0 a deletion). A block is read only past the one
// before it, so each byte of the file is inflated once at most, whatever a
// damaged index names.
void readTable(QByteArrayView table, Records &records)
{
    constexpr qsizetype kFooter = 48;
    constexpr quint64 kMagic = 0xdb4775248b80fb57ull;
    if (table.size() < kFooter || ByteReader(table.last(8)).fixed(8) != kMagic)
        return;
    ByteReader footer(table.last(kFooter));
    (void)footer.varint();   // the meta index, of no use here
    (void)footer.varint();
    const quint64 indexAt = footer.varint();
    const quint64 indexSize = footer.varint();
    if (!footer.ok())
        return;
    QByteArray index;
    QByteArray data;
    quint64 readTo = 0;
    forEachEntry(block(table, indexAt, indexSize, index), [&](QByteArrayView, QByteArrayView handle) {
        ByteReader where(handle);
        const quint64 offset = where.varint();
        const quint64 size = where.varint();
        const quint64 length = quint64(table.size());
        if (!where.ok() || offset < readTo || offset > length || size > length - offset)
            return;
        readTo = offset + size;
        forEachEntry(block(table, offset, size, data), [&](QByteArrayView key, QByteArrayView value) {
            if (key.size() < 8)
                return;
            const quint64 tag = ByteReader(key.last(8)).fixed(8);
            records.note(key.chopped(8), tag >> 8, (tag & 0xff) != 1, value.size());
        });
    });
}

}

QHash<QByteArray, qint64> LevelDbFolder::sizes(const QString &folder)
{
    Records records;
    const QFileInfoList files = QDir(folder).entryInfoList({u"*.log"_s, u"*.ldb"_s, u"*.sst"_s},
                                                          QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray contents = file.readAll();
        if (info.suffix() == u"log"_s)
            readLog(contents, records);
        else
            readTable(contents, records);
    }
    return records.live();
}
