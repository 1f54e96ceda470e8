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
    // The origins to clear after a check of the profile (none when it is
    // within the limit): every origin of a host that keeps more than
    // `limit`, and, once the profile has grown by more than `limit` since
    // the visit began, every origin of the hosts that grew and of the hosts
    // the visit showed (`shown`: the page and its frames, whatever their
    // hosts), since what the engine keeps in files all origins share names
    // no one.
    static QStringList toClear(const ProfileUsage &now, const ProfileUsage &atStart, const QSet<QString> &shown,
                               qint64 limit);
    // The document the cleaner opens in an origin: its script clears
    // everything the origin keeps (caches, databases, its file systems,
    // local and session storage; service workers are off), then writes
    // kCleared on its console.
    static QString clearPage();
    static constexpr QLatin1StringView kCleared{"corvid:site-data-cleared"};
};
