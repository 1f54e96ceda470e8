/*
 * Measures how much each web host keeps in a browser profile folder by walking its files and
 * naming an origin for each file where its path allows. measure reads the file system table first,
 * then walks the tree, adding each counted file to the total and charging those with a known
 * origin to a host; local storage is charged last, item by item, from its shared database. Origins
 * pass through originOf, so different spellings of one origin become equal strings, and charge
 * then groups them by host. Data that cannot be read or parsed names no origin.
 */
#include "pages/ecology/profile_usage.h"

#include "pages/ecology/byte_reader.h"
#include "pages/ecology/level_db_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Folders of the engine's own making, which no page fills at will.
bool isEnginesOwn(const QString &top)
{
    // Compared with the first path part exactly, case included; measure leaves files under these
    // folders out of the total as well.
    static const QSet<QString> kOwn{u"GPUCache"_s, u"cache"_s, u"Code Cache"_s, u"ShaderCache"_s,
                                    u"GrShaderCache"_s, u"DawnCache"_s};
    return kOwn.contains(top);
}

// Reads at most the first 1 MiB (1 << 20 bytes), which bounds the memory a file can take. A file
// that does not open gives empty bytes, in which the callers find no origin.
QByteArray readSmall(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
}

// The origin a Cache Storage folder belongs to: the index's field 2 (after
// the caches, whose names are the page's), and only when the folder bears
// the name the engine gives that origin's folder.
QString cacheOrigin(const QString &folder, const QString &name)
{
    const QByteArray index = readSmall(folder + u"/index.txt"_s);
    ByteReader in(index);
    QString origin;
    while (in.ok() && !in.atEnd()) {
        const quint64 tag = in.varint();
        // The low three bits of a tag are the field's kind and the rest its number. Tag 18 is kind
        // 2 (18 & 7), a length and then bytes, and field 2 (18 >> 3), the origin. A varint field
        // is read past; with another kind the length is unknown, so the index is given up.
        if ((tag & 7) == 0) {
            (void)in.varint();
            continue;
        }
        if ((tag & 7) != 2)
            return {};
        const QByteArrayView piece = in.take(in.varint());
        if (tag >> 3 == 2)
            origin = ProfileUsage::originOf(QString::fromLatin1(piece));
    }
    // A read past the end shows up here, after the loop, so an origin taken from a cut-off index
    // is dropped.
    if (!in.ok())
        return {};
    const QByteArray hash = QCryptographicHash::hash(ProfileUsage::identifierOf(origin).toLatin1(),
                                                     QCryptographicHash::Sha1).toHex();
    return !origin.isEmpty() && QString::fromLatin1(hash) == name ? origin : QString();
}

// The file system folders ("000") of each origin, from the table's log: each
// record is a tag (1 put, 0 delete), the key's length, the key
// ("ORIGIN:<identifier>") and for a put the value's length and the value.
// A record moved into the table's sorted files is not read: its folder
// counts in the total only.
QHash<QString, QString> fileSystemOrigins(const QString &table)
{
    static const QByteArray kKey("ORIGIN:");
    QHash<QString, QString> byIdentifier;
    const QStringList logs = QDir(table).entryList({u"*.log"_s}, QDir::Files, QDir::Name);
    for (const QString &log : logs) {
        const QByteArray data = readSmall(table + u'/' + log);
        // The tag and the length byte stand just before the key, so a match needs two bytes ahead
        // of it. The search goes on one byte after each match, whether or not it proved to be a
        // record.
        for (qsizetype at = data.indexOf(kKey); at >= 2; at = data.indexOf(kKey, at + 1)) {
            const int keyLength = quint8(data.at(at - 1));
            const char tag = data.at(at - 2);
            // A length below 0x80 fits in the single byte read here. It must also exceed the 7 of
            // "ORIGIN:", so the identifier is never empty: "https_example.com_0" has 19 characters
            // and gives a key length of 26.
            if (keyLength <= kKey.size() || keyLength >= 0x80 || at + keyLength > data.size() || (tag != 0 && tag != 1))
                continue;
            const QString identifier = QString::fromLatin1(data.mid(at + kKey.size(), keyLength - kKey.size()));
            // Logs are taken in name order and each from front to back, so a later put replaces an
            // earlier folder and a delete forgets it.
            if (tag == 0) {
                byIdentifier.remove(identifier);
                continue;
            }
            const qsizetype value = at + keyLength;
            // When the data ends right after the key, 0x80 stands in for the missing length byte,
            // and the next test rejects the record.
            const int valueLength = value < data.size() ? quint8(data.at(value)) : 0x80;
            if (valueLength >= 0x80 || value + 1 + valueLength > data.size())
                continue;
            byIdentifier.insert(identifier, QString::fromLatin1(data.mid(value + 1, valueLength)));
        }
    }
    // Turned round for measure, which knows the folder from the path and needs its origin.
    QHash<QString, QString> byFolder;
    for (auto it = byIdentifier.cbegin(); it != byIdentifier.cend(); ++it) {
        const QString origin = ProfileUsage::originOfIdentifier(it.key());
        if (!origin.isEmpty())
            byFolder.insert(it.value(), origin);
    }
    return byFolder;
}

}

// A host as an origin writes it: an IPv6 address in brackets.
static QString bracketed(const QString &host)
{
    // QUrl::host gives an IPv6 address without brackets, and no other host holds a colon.
    return host.contains(u':') ? u'[' + host + u']' : host;
}

QString ProfileUsage::originOf(const QString &address)
{
    const QUrl url(address);
    if ((url.scheme() != u"http"_s && url.scheme() != u"https"_s) || url.host().isEmpty())
        return {};
    const int standard = url.scheme() == u"https"_s ? 443 : 80;
    const int port = url.port(standard);
    QString origin = url.scheme() + u"://"_s + bracketed(url.host(QUrl::FullyEncoded));
    if (port != standard)
        origin += u':' + QString::number(port);
    return origin;
}

QString ProfileUsage::originOfIdentifier(const QString &identifier)
{
    // Split at the first and the last "_", so a host may hold some itself: "https_a_b.com_8443"
    // gives "https", "a_b.com" and 8443. The test below refuses an empty scheme or host.
    const qsizetype scheme = identifier.indexOf(u'_');
    const qsizetype port = identifier.lastIndexOf(u'_');
    if (scheme <= 0 || port <= scheme + 1)
        return {};
    bool number = false;
    const int portNumber = identifier.mid(port + 1).toInt(&number);
    if (!number || portNumber < 0 || portNumber > 65535)
        return {};
    QString host = identifier.mid(scheme + 1, port - scheme - 1);
    // An IPv6 address keeps its brackets, its colons written as "_".
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host.replace(u'_', u':');
    QString address = identifier.left(scheme) + u"://"_s + host;
    // Port 0 stands for the scheme's standard port and is not written. originOf then drops schemes
    // other than http and https.
    if (portNumber)
        address += u':' + QString::number(portNumber);
    return ProfileUsage::originOf(address + u'/');
}

QString ProfileUsage::identifierOf(const QString &origin)
{
    const QUrl url(origin);
    if (url.scheme().isEmpty() || url.host().isEmpty())
        return {};
    // QUrl::port gives -1 when the address names none, which becomes the 0 of the identifier. The
    // colons of an IPv6 host turn into "_": "[::1]" becomes "[__1]".
    return url.scheme() + u'_' + bracketed(url.host(QUrl::FullyEncoded)).replace(u':', u'_') + u'_'
        + QString::number(qMax(url.port(), 0));
}

QString ProfileUsage::hostOf(const QString &origin)
{
    return QUrl(origin).host(QUrl::FullyEncoded).toLower();
}

QHash<QString, qint64> ProfileUsage::localStorage(const QString &folder)
{
    // An item's key is "_", the origin, a zero, then the item's own key.
    QHash<QString, qint64> byOrigin;
    if (folder.isEmpty())
        return byOrigin;
    const QHash<QByteArray, qint64> items = LevelDbFolder::sizes(QDir(folder).filePath(u"Local Storage/leveldb"_s));
    for (auto item = items.cbegin(); item != items.cend(); ++item) {
        const qsizetype end = item.key().indexOf('\0');
        const QString origin = end > 0 && item.key().startsWith('_')
            ? originOf(QString::fromLatin1(item.key().mid(1, end - 1)) + u'/')
            : QString();
        if (!origin.isEmpty())
            byOrigin[origin] += item.key().size() + item.value();
    }
    return byOrigin;
}

ProfileUsage ProfileUsage::measure(const QString &folder)
{
    ProfileUsage usage;
    if (folder.isEmpty())
        return usage;
    const QDir root(QFileInfo(folder).absoluteFilePath());
    const QHash<QString, QString> fileSystems = fileSystemOrigins(root.filePath(u"File System/Origins"_s));
    QHash<QString, QString> caches;   // Cache Storage folder -> origin
    // Links are not followed or counted, so the walk stays within the profile and does not count a
    // linked file here.
    QDirIterator files(root.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QStringList parts = root.relativeFilePath(files.filePath()).split(u'/');
        if (parts.size() < 1 || isEnginesOwn(parts.first()) || parts.last().endsWith(u"-journal"_s))
            continue;
        const qint64 bytes = files.fileInfo().size();
        usage.total += bytes;

        QString origin;
        if (parts.size() > 2 && parts.at(0) == u"IndexedDB"_s) {
            // Both folders of an origin, ".leveldb" and ".blob", give the same captured
            // identifier, so their files add up under one host.
            static const QRegularExpression kStore(u"^(.+)\\.indexeddb\\.(leveldb|blob)$"_s);
            const QRegularExpressionMatch store = kStore.match(parts.at(1));
            if (store.hasMatch())
                origin = originOfIdentifier(store.captured(1));
        } else if (parts.size() > 3 && parts.at(0) == u"Service Worker"_s && parts.at(1) == u"CacheStorage"_s) {
            // An empty origin is remembered too, so each cache folder's index is read and hashed
            // once, however many files lie in it.
            auto known = caches.constFind(parts.at(2));
            if (known == caches.cend())
                known = caches.insert(parts.at(2), cacheOrigin(root.filePath(parts.mid(0, 3).join(u'/')), parts.at(2)));
            origin = *known;
        } else if (parts.size() > 2 && parts.at(0) == u"File System"_s) {
            // A folder the table does not name, such as "Origins" itself, gives an empty origin.
            origin = fileSystems.value(parts.at(1));
        }
        if (!origin.isEmpty())
            usage.charge(origin, bytes);
    }
    // The walk has already put the database's files in the total, so the items are charged to
    // their hosts without adding to it again.
    const QHash<QString, qint64> items = localStorage(root.path());
    for (auto origin = items.cbegin(); origin != items.cend(); ++origin)
        usage.charge(origin.key(), origin.value());
    return usage;
}

qint64 ProfileUsage::named() const
{
    qint64 bytes = 0;
    for (const Host &host : hosts)
        bytes += host.bytes;
    return bytes;
}

void ProfileUsage::charge(const QString &origin, qint64 bytes)
{
    Host &host = hosts[hostOf(origin)];
    host.bytes += bytes;
    host.origins.insert(origin);
}
