#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

// The browser's one profile: what pages store (cookies, local storage,
// IndexedDB) stays on disk from one visit to the next, in the folder
// WebViewController::storageFolder() names beside the wallet's database, up
// to WebViewController::kSiteStorageBytes per host and per visit
// (SiteStorage; SiteDataCleaner clears what is past it).
// There is no HTTP cache: every load goes to the network. One per QML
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

private:
    QQuickWebEngineProfile *m_profile;   // a child
};
