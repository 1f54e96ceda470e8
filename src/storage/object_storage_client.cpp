/*
 * Uploads objects to an S3-compatible store with signed PUT requests. One shared client is built
 * from the deployment's settings when first needed and belongs to the application object. Each put
 * signs the body, sends the request and hands the reply to an ObjectUpload, which reports how it
 * ended. Uploads are children of the client, so deleting it ends those still running.
 */
#include "storage/object_storage_client.h"

#include "storage/object_upload.h"
#include "storage/sig_v4.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStorage, "corvid.storage")

namespace {

// The guarded pointer turns null when the client is deleted, by resetShared() or with the
// application object, so shared() never returns a dangling pointer.
QPointer<ObjectStorageClient> &sharedClient()
{
    static QPointer<ObjectStorageClient> client;
    return client;
}

// The Host header as Qt sends it: the port only when it is not the scheme's.
QByteArray hostHeader(const QUrl &endpoint)
{
    // The signature covers this value, so it must equal the header sent: an https endpoint on port
    // 443 gives the bare host, one on port 9000 gives host:9000.
    const int standard = endpoint.scheme() == u"https"_s ? 443 : 80;
    const int port = endpoint.port(standard);
    return (endpoint.host(QUrl::FullyEncoded) + (port == standard ? QString() : u":%1"_s.arg(port))).toUtf8();
}

}

ObjectStorageClient::ObjectStorageClient(ObjectStorageSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_network(new QNetworkAccessManager(this))
    , m_tls(QSslConfiguration::defaultConfiguration())
{
    if (!m_settings.caFile.isEmpty()) {
        // A file without certificates only logs a warning; the client then goes on with the
        // default ones.
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(m_settings.caFile, QSsl::Pem);
        if (extra.isEmpty())
            qCWarning(lcStorage) << "no certificate in the object storage's CA file" << m_settings.caFile;
        m_tls.addCaCertificates(extra);
    }
}

ObjectStorageClient::~ObjectStorageClient()
{
    m_settings.clearKeys();
}

ObjectStorageClient *ObjectStorageClient::shared()
{
    QPointer<ObjectStorageClient> &client = sharedClient();
    if (!client) {
        ObjectStorageSettings settings = ObjectStorageSettings::fromDeployment();
        // Incomplete settings are not remembered, so each later call reads the deployment again.
        if (!settings.isComplete()) {
            settings.clearKeys();
            return nullptr;
        }
        client = new ObjectStorageClient(std::move(settings), QCoreApplication::instance());
    }
    return client;
}

void ObjectStorageClient::resetShared()
{
    // Deleting null does nothing, so this may be called before any client exists.
    delete sharedClient().data();
}

QString ObjectStorageClient::publicUrl(const QString &objectName) const
{
    return m_settings.publicBase() + objectName;
}

ObjectUpload *ObjectStorageClient::put(const QString &objectName, const QByteArray &body, const QString &contentType,
                                       Clock *clock)
{
    // One time serves both the x-amz-date header and the signature; two clock readings could
    // differ and the store would refuse the request.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray path = ('/' + m_settings.bucket + '/' + objectName).toUtf8();
    const QByteArray payloadHash = SigV4::sha256Hex(body);
    const SigV4::Request signing{.method = "PUT",
                                 .path = path,
                                 .query = {},
                                 .headers = {{"host", hostHeader(m_settings.endpoint)},
                                             {"content-type", contentType.toLatin1()},
                                             {"x-amz-content-sha256", payloadHash},
                                             {"x-amz-date", SigV4::amzDate(now)}},
                                 .payloadHash = payloadHash};

    QUrl url = m_settings.endpoint;
    url.setPath(QString::fromUtf8(path));
    QNetworkRequest request(url);
    // Sends the very values that were signed. A header changed after this point, or a body other
    // than the hashed one, would no longer match the signature.
    for (const auto &[name, value] : std::as_const(signing.headers))
        request.setRawHeader(name, value);
    request.setRawHeader("authorization",
                         SigV4::authorization(signing, m_settings.accessKey, m_settings.secretKey, now,
                                              {.region = m_settings.region, .service = "s3"}));
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Silence for this long ends it, while bytes go and while the answer comes.
    request.setTransferTimeout(30'000);
    qCInfo(lcStorage).noquote() << "PUT" << url.toDisplayString(QUrl::RemoveUserInfo) << body.size() << "bytes";
    // The upload takes over the reply; the body's size tells it when the last byte has gone out.
    return new ObjectUpload(m_network->put(request, body), body.size(), clock, this);
}
