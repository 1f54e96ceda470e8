#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QtWebEngineCore/qwebengineurlrequestinterceptor.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

// The browser's one profile: what pages store (cookies, local storage,
// IndexedDB) stays on disk from one visit to the next, in the folder
// WebViewController::storageFolder() names beside the wallet's database, up
// to WebViewController::kSiteStorageBytes per host and per visit
// (SiteStorage; SiteDataCleaner clears what is past it).
// There is no HTTP cache: every load goes to the network. Service workers
// are off (NoServiceWorkers). One per QML
// engine, made when the first web view asks for it; without a folder the
// profile keeps nothing once it goes.
class BrowserProfile : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)
    // The document SiteDataCleaner opens in an origin to clear it, and the
    // console line it ends with.
    Q_PROPERTY(QString clearPage READ clearPage CONSTANT)
    Q_PROPERTY(QString clearedLine READ clearedLine CONSTANT)

public:
    explicit BrowserProfile(QObject *parent = nullptr);

    QQuickWebEngineProfile *profile() const { return m_profile; }
    QString clearPage() const;
    QString clearedLine() const;
    // Says settled(origin) once the profile's disk holds nothing of the
    // origin's local storage, or after kSettleMs: the engine writes a page's
    // clear of it a second after it, and until then the wallet would find
    // it still there. Read on a worker every kSettleCheckMs.
    Q_INVOKABLE void settle(const QString &origin);
    // What SiteDataCleaner has yet to clear (SiteStorage's count of it), and
    // whether a page at `address` waits for it: only for its own host's.
    Q_INVOKABLE void clearing(const QStringList &origins);
    Q_INVOKABLE void cleared(const QString &origin);
    Q_INVOKABLE bool waitsForClearing(const QUrl &address) const;
    static constexpr int kSettleMs = 10000;
    static constexpr int kSettleCheckMs = 200;

    // Removes the registrations and scripts of service workers an earlier
    // version let pages leave in the profile folder `folder`, before the
    // engine opens it: they would run again, out of the wallet's count.
    static void dropServiceWorkers(const QString &folder);

signals:
    void settled(const QString &origin);

private:
    void settleBy(const QString &origin, const QDeadlineTimer &deadline);

    QQuickWebEngineProfile *m_profile;   // a child
};

// Refuses every service worker's script, in every frame of every origin, so
// no page can register one: a worker may go on storing after its page and
// the browser have gone, and its scripts lie in files that name no site. The
// wallet's pages need none (the page's navigator.serviceWorker.register
// rejects and the page goes on).
class NoServiceWorkers : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
