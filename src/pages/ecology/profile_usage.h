#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

// What the pages keep in the browser's profile folder, read off the disk.
// The engine files a page's storage under its origin, and counts (and lets
// a page read) the origins of one host together, whatever their scheme or
// port; so the wallet counts per host too:
//   IndexedDB/<scheme>_<host>_<port>.indexeddb.leveldb and .blob
//   Service Worker/CacheStorage/<hash>/ (its index names the origin, and
//     the folder's name is the hash of that origin's name)
//   File System/<nnn>/ (the origin's file system, both kinds; the table
//     File System/Origins names the origin of each folder)
//   Local Storage/leveldb/ (one database for all origins, whose keys name
//     them: an origin counts the keys and values it holds now)
// Everything else a page can grow (session storage, cookies) is in files
// shared by all origins: it counts in the total only. The engine's own
// caches count nowhere; service workers are off (BrowserProfile).
struct ProfileUsage
{
    struct Host
    {
        qint64 bytes = 0;
        QSet<QString> origins;   // "scheme://host[:port]", as found on disk
    };

    qint64 total = 0;
    QHash<QString, Host> hosts;   // by host, lower case

    // What the hosts keep, together (the total less the files no site is named in).
    qint64 named() const;

    // Walks `folder`: slow on a large profile, so off the UI thread. What
    // cannot be read counts as nothing.
    static ProfileUsage measure(const QString &folder);
    // The engine's name of an origin on disk ("https_example.com_0") as an
    // origin ("https://example.com"); empty for anything else.
    static QString originOfIdentifier(const QString &identifier);
    // The origin of a web address as the above ("" for other schemes).
    static QString originOf(const QString &address);
    // The other way round.
    static QString identifierOf(const QString &origin);
    // The host of an origin ("https://example.com:8443" -> "example.com").
    static QString hostOf(const QString &origin);
    // What each origin keeps in the local storage of the profile in
    // `folder`, keys and values, as the engine has written it. Slow too.
    static QHash<QString, qint64> localStorage(const QString &folder);

private:
    // Counts `bytes` for the host of `origin`, which it names.
    void charge(const QString &origin, qint64 bytes);
};
