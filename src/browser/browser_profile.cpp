/*
 * Sets up the web engine profile that pages share and reports on the clearing of site data. The
 * constructor installs the service worker filter, then puts the profile on disk if there is a
 * folder for it. The clearing calls go straight to SiteStorage, whereas settle() polls the disk:
 * each check runs on a worker, returns to this object, and either emits settled or sets a timer
 * for the next check.
 */
#include "browser/browser_profile.h"

#include "core/async.h"
#include "pages/ecology/profile_usage.h"
#include "pages/ecology/site_storage.h"
#include "pages/ecology/web_view_controller.h"

#include <QDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtWebEngineCore/qwebengineurlrequestinfo.h>

using namespace Qt::StringLiterals;

BrowserProfile::BrowserProfile(QObject *parent)
    : QObject(parent)
    , m_profile(new QQuickWebEngineProfile(this))
{
    // A child made after the profile, so it goes after it.
    m_profile->setUrlRequestInterceptor(new NoServiceWorkers(this));
    const QString folder = WebViewController::storageFolder();
    if (folder.isEmpty()) {
        qWarning("Browser: no folder for the pages' storage; it is kept until the wallet closes");
    } else {
        // Where and how first, going on disk last: each change to a profile
        // on disk restarts the engine's network side, which a first page
        // starting meanwhile may wait on for ever.
        dropServiceWorkers(folder);
        m_profile->setHttpCacheType(QQuickWebEngineProfile::NoCache);
        m_profile->setPersistentStoragePath(folder);
        m_profile->setCachePath(QDir(folder).filePath(u"cache"_s));
        m_profile->setStorageName(u"corvid"_s);
        m_profile->setOffTheRecord(false);
    }
    // Outside the branch, so that a profile without a folder has no HTTP cache either.
    m_profile->setHttpCacheType(QQuickWebEngineProfile::NoCache);
}

void BrowserProfile::dropServiceWorkers(const QString &folder)
{
    // Cache Storage, beside them, is the pages' own and counted.
    const QDir workers(QDir(folder).filePath(u"Service Worker"_s));
    // Only these two subfolders are removed. A missing one is passed over, and a failed removal is
    // logged without stopping the start.
    for (const QString &part : {u"Database"_s, u"ScriptCache"_s}) {
        QDir left(workers.filePath(part));
        if (left.exists() && !left.removeRecursively())
            qWarning("Browser: what service workers left in the profile could not be removed");
    }
}

void NoServiceWorkers::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeServiceWorker)
        info.block(true);
}

QString BrowserProfile::clearPage() const { return SiteStorage::clearPage(); }
QString BrowserProfile::clearedLine() const { return SiteStorage::kCleared; }

void BrowserProfile::clearing(const QStringList &origins) { SiteStorage::noteClearing(origins); }
void BrowserProfile::cleared(const QString &origin) { SiteStorage::noteCleared(origin); }

// Asks by host, so the address is first cut to its origin and then to the host.
bool BrowserProfile::waitsForClearing(const QUrl &address) const
{
    return SiteStorage::clearing(ProfileUsage::hostOf(ProfileUsage::originOf(address.toString())));
}

void BrowserProfile::settle(const QString &origin)
{
    // The deadline is fixed once and handed from check to check, so that repeated checks cannot
    // extend it.
    settleBy(origin, QDeadlineTimer(kSettleMs));
}

void BrowserProfile::settleBy(const QString &origin, const QDeadlineTimer &deadline)
{
    // Reads the storage afresh each round. The pause starts after a reading ends, so 10000 ms with
    // pauses of 200 ms allows about 50 rounds at most.
    Async::on(this, QtConcurrent::run(&ProfileUsage::localStorage, WebViewController::storageFolder()))
        .then([this, origin, deadline](const QHash<QString, qint64> &kept) {
            // An origin that is listed with 0 bytes still counts as present. Expiry is tested only
            // after a reading, so settled may come a little past the deadline, and it does not
            // prove that the data has gone.
            if (!kept.contains(origin) || deadline.hasExpired())
                emit settled(origin);
            else
                QTimer::singleShot(kSettleCheckMs, this, [this, origin, deadline] { settleBy(origin, deadline); });
        });
}
