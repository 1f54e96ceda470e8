#pragma once

#include "pages/ecology/profile_usage.h"

#include <QLatin1StringView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What one site may keep in the browser's profile, which lies beside the
// wallet's database. The engine offers each host most of the disk and heeds
// no quota of the wallet's, so the wallet reads the profile's disk itself
// (ProfileUsage, on a worker thread, where no page can hold it up) and
// clears what is past its limit from a view of the browser library's own
// (SiteDataCleaner): the engine has no call to clear an origin, so that view
// opens an empty document of each origin to clear (nothing loaded, its base
// address the origin's), runs clearPage's script there and waits until the
// engine has written the clear of its local storage to disk.
class SiteStorage
{
public:
    // The sites together may keep this many times the limit for one site.
    static constexpr int kProfileLimits = 4;
    // A host that grew by less stored nothing: the engine writes a few
    // hundred bytes when a page only opens what it kept (a database's log).
    static constexpr qint64 kOpeningBytes = 64 * 1024;

    // The one rule of what a check of the profile clears (nothing when all
    // is within bounds). The visit's hosts are those of its pages and frames
    // (`shown`) whose data grew since the visit began (by kOpeningBytes at
    // least), and the page's (`page`, the origin on screen), which answers
    // for what grew in files that name no site (session storage, cookies).
    // What grew counts against the limit whoever's it is, but a host
    // nothing of the visit showed is not the visit's: the engine writes
    // what an earlier visit stored a moment after it. A host of the visit
    // that keeps more than `limit` is
    // cleared; once the visit has added more than `limit`, or the sites
    // together keep more than kProfileLimits times `limit` (and more than
    // as the visit began), all the visit's hosts are. Should the sites still
    // keep more than that (an earlier version kept more), the largest other
    // hosts go too until they do not. A host a page merely named (a frame
    // that loaded nothing, or stored nothing) loses nothing. Every origin
    // of a host cleared that the profile holds data for, and the page's
    // own, sorted.
    static QStringList toClear(const ProfileUsage &now, const ProfileUsage &atStart, const QString &page,
                               const QSet<QString> &shown, qint64 limit);

    // Origins the cleaner has yet to clear, whatever visit asked: a new page
    // waits only for its own host's, and what they keep counts as going
    // against the cap (it shrinks as it is cleared, which is nobody's
    // growth; a page that stores into such a host meanwhile grows it).
    static void noteClearing(const QStringList &origins);
    static void noteCleared(const QString &origin);
    static bool clearing(const QString &host);

    // The document the cleaner opens in an origin: its script clears
    // everything the origin keeps (caches, databases, its file systems,
    // local and session storage; service workers are off), then writes
    // kCleared on its console.
    static QString clearPage();
    static constexpr QLatin1StringView kCleared{"corvid:site-data-cleared"};
};
