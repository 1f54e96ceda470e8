#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// Network access of the QML engine with a disk cache, so network images are
// loaded once and then come from the cache across runs.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 MaxCacheBytes = 100 * 1024 * 1024;

    // `cacheDir` empty: "<cache location>/images".
    explicit ImageNetworkFactory(QString cacheDir = {});
    QNetworkAccessManager *create(QObject *parent) override;

    QString cacheDir() const { return m_cacheDir; }

private:
    QString m_cacheDir;
};
