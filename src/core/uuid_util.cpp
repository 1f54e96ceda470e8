/*
 * Makes UUID texts of versions 1, 4 and 5 through one formatter. Only version 1 keeps state: a
 * process-wide node, clock sequence and last time, filled on first use and changed under a mutex.
 * getUuid hashes fresh version-1 and version-4 texts into a version-5 one.
 */
#include "core/uuid_util.h"

#include "core/bytes_util.h"

#include <QDateTime>
#include <QMutex>
#include <QUuid>

namespace UUIDUtil {

namespace {

// RFC 4122 name space for URLs.
const QUuid kUrlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));

// 100-nanosecond intervals between 1582-10-15 and 1970-01-01.
constexpr quint64 kGregorianOffset = 0x01B21DD213814000ull;

QString text(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

// Version-1 fields: a time that never repeats within the process, and a
// random node id with the multicast bit set (no hardware address is used).
struct V1State
{
    QMutex mutex;
    quint64 lastTime = 0;
    quint16 clockSeq = 0;
    QByteArray node;
};

V1State &v1State()
{
    static V1State state;
    return state;
}

}

QString getUuidV1()
{
    V1State &state = v1State();
    QMutexLocker locker(&state.mutex);
    if (state.node.isEmpty()) {
        state.node = BytesUtil::randomBytes(6);
        state.node[0] = char(state.node.at(0) | 0x01);
        const QByteArray seq = BytesUtil::randomBytes(2);
        state.clockSeq = quint16((uchar(seq.at(0)) << 8 | uchar(seq.at(1))) & 0x3FFF);
    }
    // Milliseconds become 100-nanosecond ticks, 10000 to each. A second call in the same
    // millisecond, or one after the clock was set back, gets the last time plus one.
    quint64 time = quint64(QDateTime::currentMSecsSinceEpoch()) * 10000 + kGregorianOffset;
    if (time <= state.lastTime)
        time = state.lastTime + 1;
    state.lastTime = time;

    const auto *node = reinterpret_cast<const uchar *>(state.node.constData());
    // The time is split into its low 32 bits, middle 16 and top 12 with version nibble 1; the
    // 14-bit clock sequence gets variant bits 10, so its high byte is 0x80 to 0xBF.
    const QUuid uuid(uint(time & 0xFFFFFFFF), ushort((time >> 32) & 0xFFFF),
                     ushort(((time >> 48) & 0x0FFF) | 0x1000), uchar((state.clockSeq >> 8) | 0x80),
                     uchar(state.clockSeq & 0xFF), node[0], node[1], node[2], node[3], node[4], node[5]);
    return text(uuid);
}

QString getUuidV4()
{
    return text(QUuid::createUuid());
}

QString getUuidV5(const QString &name)
{
    return text(QUuid::createUuidV5(kUrlNamespace, name));
}

QString getUuid()
{
    return getUuidV5(getUuidV1() + getUuidV4());
}

}
