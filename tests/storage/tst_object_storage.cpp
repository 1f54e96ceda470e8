// The object-store client against a real S3-compatible store (s3rver, which
// checks every Signature Version 4) over HTTPS with a certificate made for
// the run and trusted through the CA file setting.

#include "app/deploy_config.h"
#include "storage/object_storage_client.h"
#include "storage/object_upload.h"
#include "support/s3rver_process.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.generate() & 0xff);
    return bytes;
}

// Waits for the upload's outcome.
std::optional<ObjectUpload::Outcome> outcomeOf(ObjectUpload *upload)
{
    QFuture<ObjectUpload::Outcome> finished = upload->finished();
    if (!QTest::qWaitFor([&] { return finished.isFinished(); }, 60'000) || finished.resultCount() == 0)
        return std::nullopt;
    return finished.result();
}

}

class tst_ObjectStorage : public QObject
{
    Q_OBJECT

    S3rverProcess m_store;

    QByteArray readPublic(const QString &url, QByteArray *contentType)
    {
        QNetworkAccessManager network;
        QNetworkRequest request{QUrl(url)};
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(m_store.caFile()));
        request.setSslConfiguration(tls);
        QNetworkReply *reply = network.get(request);
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 30'000))
            return {};
        *contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        delete reply;
        return body;
    }

    // Whatever a failed put left behind would show after the store's next
    // request; one more object proves the store is still serving.
    void expectOnlyAfterProbe(const QStringList &before)
    {
        ObjectStorageClient *client = ObjectStorageClient::shared();
        QVERIFY(client);
        const QString probe = u"probe-%1.png"_s.arg(QRandomGenerator::global()->generate());
        ObjectStorageClient good(ObjectStorageSettings::fromDeployment());
        const auto outcome = outcomeOf(good.put(probe, "probe", u"image/png"_s));
        QVERIFY(outcome && outcome->status == ObjectUpload::Status::Stored);
        QStringList expected = before + QStringList{probe};
        expected.sort();
        QCOMPARE(m_store.storedObjects(), expected);
    }

private slots:
    void initTestCase()
    {
        if (!S3rverProcess::hasNode())
            QSKIP(S3rverProcess::noNodeMessage());
        QString error;
        QVERIFY2(m_store.start(&error), qPrintable(error));
    }

    void init()
    {
        m_store.install();
    }

    void uploadReportsProgressAndIsPublic()
    {
        ObjectStorageClient *client = ObjectStorageClient::shared();
        QVERIFY(client);
        const QByteArray body = noise(600 * 1024);
        const QString name = u"11111111-2222-4333-8444-555555555555.png"_s;
        ObjectUpload *upload = client->put(name, body, u"image/png"_s);
        QList<qint64> sent;
        connect(upload, &ObjectUpload::progress, this, [&sent, &body](qint64 count, qint64 total) {
            QCOMPARE(total, body.size());
            sent << count;
        });
        const auto outcome = outcomeOf(upload);
        QVERIFY(outcome);
        QVERIFY2(outcome->status == ObjectUpload::Status::Stored, qPrintable(outcome->detail));
        QVERIFY(!sent.isEmpty());
        QVERIFY(std::is_sorted(sent.cbegin(), sent.cend()));
        QCOMPARE(std::adjacent_find(sent.cbegin(), sent.cend()), sent.cend());   // each report grows
        QCOMPARE(sent.last(), body.size());

        QCOMPARE(client->publicUrl(name), m_store.endpoint() + u"/drav-app-pro/"_s + name);
        QByteArray contentType;
        QCOMPARE(readPublic(client->publicUrl(name), &contentType), body);
        QCOMPARE(contentType, QByteArray("image/png"));
    }

    // The store refuses a request signed with another secret; a client that
    // does not trust the store's certificate never sends. Neither stores.
    void failuresStoreNothing_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("trustStore");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong secret") << u"NOT-THE-SECRET"_s << true << int(ObjectUpload::Status::Refused);
        QTest::newRow("certificate not trusted") << QString::fromLatin1(S3rverProcess::SecretKey) << false
                                                 << int(ObjectUpload::Status::Failed);
    }

    void failuresStoreNothing()
    {
        QFETCH(QString, secret);
        QFETCH(bool, trustStore);
        QFETCH(int, status);

        const QStringList before = m_store.storedObjects();
        m_store.install(secret);
        ObjectStorageSettings settings = ObjectStorageSettings::fromDeployment();
        if (!trustStore)
            settings.caFile.clear();
        ObjectStorageClient client(settings);
        const auto outcome = outcomeOf(client.put(u"refused.png"_s, noise(2048), u"image/png"_s));
        QVERIFY(outcome);
        QCOMPARE(int(outcome->status), status);
        m_store.install();
        expectOnlyAfterProbe(before);
    }

    // A large body closed after its first bytes: the store keeps nothing.
    void cancelMidUpload()
    {
        const QStringList before = m_store.storedObjects();
        ObjectStorageClient *client = ObjectStorageClient::shared();
        QVERIFY(client);
        ObjectUpload *upload = client->put(u"cancelled.png"_s, noise(64 * 1024 * 1024), u"image/png"_s);
        qint64 sentAtCancel = 0;
        connect(upload, &ObjectUpload::progress, upload, [upload, &sentAtCancel](qint64 sent, qint64 total) {
            if (sentAtCancel == 0 && sent < total) {
                sentAtCancel = sent;
                upload->cancel();
            }
        });
        const auto outcome = outcomeOf(upload);
        QVERIFY(outcome);
        QCOMPARE(outcome->status, ObjectUpload::Status::Cancelled);
        QVERIFY(sentAtCancel > 0);
        expectOnlyAfterProbe(before);
        QByteArray contentType;
        QVERIFY(readPublic(client->publicUrl(u"cancelled.png"_s), &contentType).isEmpty());
    }

    void noClientWithoutKeys_data()
    {
        QTest::addColumn<QJsonObject>("storage");
        QTest::newRow("no member") << QJsonObject{};
        QTest::newRow("no keys") << QJsonObject{{u"endpoint"_s, u"https://objects.example"_s}};
        QTest::newRow("no secret") << QJsonObject{{u"endpoint"_s, u"https://objects.example"_s},
                                                  {u"accessKey"_s, u"AKIA0000000000000000"_s}};
        QTest::newRow("plain http to another host")
            << QJsonObject{{u"endpoint"_s, u"http://objects.example"_s}, {u"accessKey"_s, u"A"_s},
                           {u"secretKey"_s, u"S"_s}};
    }

    void noClientWithoutKeys()
    {
        QFETCH(QJsonObject, storage);
        QJsonObject config = DeployConfig::json();
        config.insert(u"objectStorage"_s, storage);
        DeployConfig::setJson(config);
        ObjectStorageClient::resetShared();
        QVERIFY(!ObjectStorageSettings::fromDeployment().isComplete());
        QVERIFY(!ObjectStorageClient::shared());
    }
};

QTEST_MAIN(tst_ObjectStorage)
#include "tst_object_storage.moc"
