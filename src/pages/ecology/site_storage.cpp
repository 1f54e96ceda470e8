/*
 * Decides which origins of a browser profile are to be cleared, keeps the list of clears under way
 * and supplies the document that does the clearing. toClear compares two measurements, picks whole
 * hosts and turns them into origins. The list filled by noteClearing and emptied by noteCleared
 * feeds back into toClear through clearing, so data already on its way out does not cause further
 * hosts to be chosen.
 */
#include "pages/ecology/site_storage.h"

#include <QMultiHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Origins asked to be cleared and not yet cleared, on the UI thread.
QMultiHash<QString, QString> &beingCleared()   // host -> origin
{
    // Several origins can wait under one host, which counts as being cleared until the last of
    // them is removed.
    static QMultiHash<QString, QString> origins;
    return origins;
}

}

QStringList SiteStorage::toClear(const ProfileUsage &now, const ProfileUsage &atStart, const QString &page,
                                 const QSet<QString> &shown, qint64 limit)
{
    const QString pageHost = ProfileUsage::hostOf(page);
    // What grew in files that name no site is the page's.
    QSet<QString> visit{pageHost};
    // With 100 in total and 70 named now, against 80 and 60 at the start, unnamed data went from
    // 20 to 30, so 10 were added. Stopping at 0 keeps shrinking shared files from hiding what
    // hosts added.
    qint64 added = qMax<qint64>(0, (now.total - now.named()) - (atStart.total - atStart.named()));
    for (auto host = now.hosts.cbegin(); host != now.hosts.cend(); ++host) {
        // A host missing from the first measurement reads as 0 bytes there, so all it holds now is
        // growth.
        const qint64 grown = host->bytes - atStart.hosts.value(host.key()).bytes;
        if (grown <= 0)
            continue;
        added += grown;
        if (shown.contains(host.key()) && grown >= kOpeningBytes)
            visit.insert(host.key());
    }
    // With a limit of 50 the cap is 200. If the sites held 230 at the start, their sum counts as
    // past only above 230, so an old excess alone does not clear the visit's hosts.
    const qint64 cap = kProfileLimits * limit;
    const bool visitPast = added > limit || now.named() > qMax(cap, atStart.named());
    QSet<QString> hosts;
    qint64 left = now.named();
    for (const QString &host : std::as_const(visit)) {
        if (visitPast || now.hosts.value(host).bytes > limit) {
            hosts.insert(host);
            left -= now.hosts.value(host).bytes;
        }
    }
    // Past the cap still: what an earlier version let the sites keep. What
    // the cleaner is clearing already goes.
    QList<QPair<qint64, QString>> largest;   // bytes negated: the largest sort first
    for (auto host = now.hosts.cbegin(); host != now.hosts.cend(); ++host) {
        if (hosts.contains(host.key()))
            continue;
        // A host being cleared lowers the sum but is not a candidate, so it is not asked for twice
        // and spares others.
        if (clearing(host.key()))
            left -= host->bytes;
        else
            largest.append({-host->bytes, host.key()});
    }
    if (left > cap) {
        std::sort(largest.begin(), largest.end());
        // The sizes are negative, so adding one lowers the sum. With a cap of 200, 260 left and
        // hosts of 70 and 50, the first brings it to 190 and the second stays.
        for (qsizetype i = 0; i < largest.size() && left > cap; ++i) {
            hosts.insert(largest.at(i).second);
            left += largest.at(i).first;
        }
    }
    QSet<QString> origins;
    for (const QString &host : std::as_const(hosts))
        origins.unite(now.hosts.value(host).origins);
    // The page's origin may have no data filed under its name, as session storage and cookies name
    // no site, so it is added by hand.
    if (hosts.contains(pageHost) && !page.isEmpty())
        origins.insert(page);
    // A set has no fixed order; sorting makes equal input give an equal list.
    QStringList sorted(origins.cbegin(), origins.cend());
    sorted.sort();
    return sorted;
}

void SiteStorage::noteClearing(const QStringList &origins)
{
    for (const QString &origin : origins)
        beingCleared().insert(ProfileUsage::hostOf(origin), origin);
}

void SiteStorage::noteCleared(const QString &origin)
{
    beingCleared().remove(ProfileUsage::hostOf(origin), origin);
}

bool SiteStorage::clearing(const QString &host)
{
    return beingCleared().contains(host);
}

// Each piece of work goes through "settled", which turns a failure into a plain finish, so one
// refused deletion does not keep the closing console line from being written. That line must stay
// last, after the wait for all the work, because it reports the end. arg puts kCleared in the
// place of "%1".
QString SiteStorage::clearPage()
{
    return uR"html(<!doctype html><meta charset="utf-8"><script>
'use strict';
(async function () {
  const settled = work => Promise.resolve(work).then(() => {}, () => {});
  // The origin's private file system, and the older kinds of it.
  const emptyFolder = async folder => {
    const names = [];
    for await (const [name] of folder.entries())
      names.push(name);
    await Promise.all(names.map(name => settled(folder.removeEntry(name, {recursive: true}))));
  };
  const emptyFileSystem = type => new Promise(done => {
    if (!self.webkitRequestFileSystem)
      return done();
    self.webkitRequestFileSystem(type, 0, system => system.root.createReader().readEntries(entries => {
      let left = entries.length;
      if (!left)
        return done();
      const one = () => --left || done();
      for (const entry of entries)
        entry.isDirectory ? entry.removeRecursively(one, one) : entry.remove(one, one);
    }, done), done);
  });
  for (const area of ['localStorage', 'sessionStorage']) {
    try { self[area].clear(); } catch (e) {}
  }
  const work = [emptyFileSystem(self.TEMPORARY), emptyFileSystem(self.PERSISTENT)];
  if (self.caches)
    work.push(settled(caches.keys().then(names => Promise.all(names.map(name => caches.delete(name))))));
  // A deletion waits until no page holds the database open.
  if (self.indexedDB && indexedDB.databases)
    work.push(settled(indexedDB.databases().then(all => Promise.all(all.map(db => new Promise(done => {
      const deletion = indexedDB.deleteDatabase(db.name);
      deletion.onsuccess = deletion.onerror = done;
    }))))));
  if (navigator.storage && navigator.storage.getDirectory)
    work.push(settled(navigator.storage.getDirectory().then(emptyFolder)));
  await Promise.all(work.map(settled));
  console.log('%1');
})();
</script>)html"_s.arg(kCleared);
}
