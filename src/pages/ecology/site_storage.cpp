#include "pages/ecology/site_storage.h"

using namespace Qt::StringLiterals;

QStringList SiteStorage::toClear(const ProfileUsage &now, const ProfileUsage &atStart, const QSet<QString> &shown,
                                 qint64 limit)
{
    const bool visitPast = now.total - atStart.total > limit;
    QSet<QString> hosts;
    for (auto host = now.hosts.cbegin(); host != now.hosts.cend(); ++host) {
        if (host->bytes > limit || (visitPast && host->bytes > atStart.hosts.value(host.key()).bytes))
            hosts.insert(host.key());
    }
    if (visitPast) {
        for (const QString &origin : shown)
            hosts.insert(ProfileUsage::hostOf(origin));
    }
    QSet<QString> origins;
    for (const QString &host : std::as_const(hosts))
        origins.unite(now.hosts.value(host).origins);
    for (const QString &origin : shown) {
        if (hosts.contains(ProfileUsage::hostOf(origin)))
            origins.insert(origin);
    }
    QStringList sorted(origins.cbegin(), origins.cend());
    sorted.sort();
    return sorted;
}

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
