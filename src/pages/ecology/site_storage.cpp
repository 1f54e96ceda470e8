#include "pages/ecology/site_storage.h"

#include "pages/ecology/web_address.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// The check's name in the wallet's world; no page script runs there.
constexpr QLatin1String kCheck("corvidSiteStorageCheck");

}

QString SiteStorage::watchScript(qint64 limitBytes)
{
    return uR"js((function () {
  'use strict';
  const limit = %1;
  const origin = location.origin;
  let used = -1;
  let cleared = false;
  let measuring = false;
  const settled = work => work.then(() => {}, () => {});
  // Everything the origin keeps. A database its page holds open goes as
  // soon as the page lets it go, at the latest when the page is left.
  const clear = () => {
    for (const area of ['localStorage', 'sessionStorage']) {
      try { self[area].clear(); } catch (e) {}
    }
    const work = [];
    if (self.caches)
      work.push(settled(caches.keys().then(names => Promise.all(names.map(name => caches.delete(name))))));
    if (self.indexedDB && indexedDB.databases)
      work.push(settled(indexedDB.databases().then(all => all.forEach(db => indexedDB.deleteDatabase(db.name)))));
    if (navigator.serviceWorker)
      work.push(settled(navigator.serviceWorker.getRegistrations()
                          .then(all => Promise.all(all.map(one => one.unregister())))));
    return Promise.all(work);
  };
  const measure = () => {
    if (measuring || cleared || !navigator.storage || !navigator.storage.estimate)
      return;
    measuring = true;
    navigator.storage.estimate()
      .then(estimate => {
        used = Number(estimate.usage) || 0;
        if (used > limit)
          return clear().then(() => { cleared = true; });
      })
      .catch(() => {})
      .finally(() => { measuring = false; });
  };
  self.%2 = () => {
    measure();
    return JSON.stringify([origin, used, cleared]);
  };
  measure();
})();)js"_s.arg(limitBytes).arg(kCheck);
}

QString SiteStorage::checkScript()
{
    return u"typeof self.%1 === 'function' ? self.%1() : ''"_s.arg(kCheck);
}

SiteStorage::Finding SiteStorage::readFinding(const QString &answer)
{
    const QJsonArray found = QJsonDocument::fromJson(answer.toUtf8()).array();
    if (found.size() != 3 || !found.at(0).isString() || !found.at(1).isDouble() || !found.at(2).isBool())
        return {};
    return {WebAddress::originOf(QUrl(found.at(0).toString())), qint64(found.at(1).toDouble()),
            found.at(2).toBool()};
}
