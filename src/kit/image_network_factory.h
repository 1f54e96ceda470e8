#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <chrono>

// Network access of the QML engine with a disk cache, so network images are
// loaded once and then come from the cache across runs. The addresses come
// from pages and services (a visited page's icon, the directory's logos),
// so every reply is bounded here, whichever view asked: a picture is read up
// to MaxImageBytes (cut off at once when its length says more, and a cut
// reply never reaches the cache), from the origin it was asked of (a
// redirect may stay on it, MaxRedirects times at most), within its time
// limit from request to last byte.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 MaxCacheBytes = 100 * 1024 * 1024;
    static constexpr qint64 MaxImageBytes = 1024 * 1024;
    static constexpr int MaxRedirects = 3;
    static constexpr std::chrono::milliseconds TimeLimit{20000};

    // `cacheDir` empty: "<cache location>/images"; tests shorten the time limit.
    explicit ImageNetworkFactory(QString cacheDir = {}, std::chrono::milliseconds timeLimit = TimeLimit);
    QNetworkAccessManager *create(QObject *parent) override;

    QString cacheDir() const { return m_cacheDir; }

private:
    QString m_cacheDir;
    std::chrono::milliseconds m_timeLimit;
};
