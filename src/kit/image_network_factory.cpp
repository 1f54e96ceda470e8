#include "kit/image_network_factory.h"

#include "core/owner_only.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

ImageNetworkFactory::ImageNetworkFactory(QString cacheDir)
    : m_cacheDir(std::move(cacheDir))
{
    if (m_cacheDir.isEmpty())
        m_cacheDir = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                         .filePath(QStringLiteral("images"));
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    // Called on the engine's loader threads as well: everything here is local.
    OwnerOnly::makePath(m_cacheDir);   // the wallet's folders are the user's alone
    auto *manager = new QNetworkAccessManager(parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDir);
    cache->setMaximumCacheSize(MaxCacheBytes);
    manager->setCache(cache);
    return manager;
}
