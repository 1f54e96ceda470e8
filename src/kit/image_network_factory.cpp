#include "kit/image_network_factory.h"

#include "core/owner_only.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The engine's network access: whichever view asks, a picture is read
// from the origin it was asked of, up to a size and within a time.
class BoundedImageAccess : public QNetworkAccessManager
{
public:
    BoundedImageAccess(std::chrono::milliseconds timeLimit, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_timeLimit(timeLimit)
    {
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &asked, QIODevice *data) override
    {
        // A page names its own icon; a redirect elsewhere would make the
        // wallet ask any host the page likes, each time the icon is shown.
        QNetworkRequest request(asked);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        request.setMaximumRedirectsAllowed(ImageNetworkFactory::MaxRedirects);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, data);
        // Cut off at once when the length says too much, or as soon as too
        // much came: the engine reads a picture once it is whole, so what
        // came waits in the reply, which takes no more than twice the bound
        // from the connection at a time (progress is told only now and then).
        // The disk cache drops what a cut reply wrote to it.
        const auto cutPast = [reply](qint64 bytes) {
            if (bytes > ImageNetworkFactory::MaxImageBytes)
                reply->abort();
        };
        reply->setReadBufferSize(2 * ImageNetworkFactory::MaxImageBytes);
        connect(reply, &QNetworkReply::metaDataChanged, reply,
                [reply, cutPast] { cutPast(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
        connect(reply, &QNetworkReply::readyRead, reply, [reply, cutPast] { cutPast(reply->bytesAvailable()); });
        connect(reply, &QNetworkReply::downloadProgress, reply, [cutPast](qint64 received) { cutPast(received); });
        QTimer::singleShot(m_timeLimit, reply, &QNetworkReply::abort);
        return reply;
    }

private:
    std::chrono::milliseconds m_timeLimit;
};

}

ImageNetworkFactory::ImageNetworkFactory(QString cacheDir, std::chrono::milliseconds timeLimit)
    : m_cacheDir(std::move(cacheDir))
    , m_timeLimit(timeLimit)
{
    if (m_cacheDir.isEmpty())
        m_cacheDir = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                         .filePath(QStringLiteral("images"));
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    // Called on the engine's loader threads as well: everything here is local.
    OwnerOnly::makePath(m_cacheDir);   // the wallet's folders are the user's alone
    auto *manager = new BoundedImageAccess(m_timeLimit, parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDir);
    cache->setMaximumCacheSize(MaxCacheBytes);
    manager->setCache(cache);
    return manager;
}
