#pragma once

// The S3-compatible store (tools/s3rver, node) on a free loopback port with
// a certificate made for this run, for the tests of the logo upload:
//
//   S3rverProcess store;
//   if (!S3rverProcess::hasNode()) QSKIP(S3rverProcess::noNodeMessage());
//   QVERIFY2(store.start(&error), qPrintable(error));
//   store.install();   // the deployment's object storage is now this store
//
// It signs with its own key pair, S3RVER / S3RVER, and keeps the objects in
// a temporary folder the test can look into.

#include "app/deploy_config.h"
#include "storage/object_storage_client.h"
#include "storage/object_storage_settings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef CORVID_S3RVER_DIR
#error "CORVID_S3RVER_DIR names tools/s3rver"
#endif

class S3rverProcess
{
public:
    static constexpr const char *AccessKey = "S3RVER";
    static constexpr const char *SecretKey = "S3RVER";

    ~S3rverProcess() { stop(); }

    static QString node() { return QStandardPaths::findExecutable(QStringLiteral("node")); }
    static bool hasNode() { return !node().isEmpty(); }
    static const char *noNodeMessage()
    {
        return "node is not installed: scripts/setup-deps installs it and the object store";
    }

    bool start(QString *error)
    {
        const QString script = QStringLiteral(CORVID_S3RVER_DIR "/start.js");
        if (!QFile::exists(QStringLiteral(CORVID_S3RVER_DIR "/node_modules/@20minutes/s3rver/package.json"))) {
            *error = QStringLiteral("s3rver is not installed in tools/s3rver: run scripts/setup-deps");
            return false;
        }
        if (!m_dir.isValid() || !makeCertificate(error))
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("data"));
        m_process.setProgram(node());
        m_process.setArguments({script, QStringLiteral("--directory"), m_dir.filePath(QStringLiteral("data")),
                                QStringLiteral("--key"), m_dir.filePath(QStringLiteral("key.pem")),
                                QStringLiteral("--cert"), caFile(), QStringLiteral("--bucket"), bucket()});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(10'000)) {
            *error = QStringLiteral("node did not start: ") + m_process.errorString();
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30'000) {
            if (m_process.canReadLine() || m_process.waitForReadyRead(500)) {
                const QJsonObject line = QJsonDocument::fromJson(m_process.readLine()).object();
                m_port = line.value(QStringLiteral("port")).toInt();
                if (m_port > 0)
                    return true;
            }
            if (m_process.state() != QProcess::Running)
                break;
        }
        *error = QStringLiteral("s3rver did not start: ") + QString::fromUtf8(m_process.readAllStandardError());
        stop();
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();   // it ends when its input closes
        if (!m_process.waitForFinished(5'000)) {
            m_process.kill();
            m_process.waitForFinished(5'000);
        }
    }

    int port() const { return m_port; }
    QString endpoint() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    QString caFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    static QString bucket() { return QString::fromLatin1(ObjectStorageSettings::DefaultBucket); }

    // Points the deployment's object storage at this store, signing with
    // the secret given (the store's own by default); the shared client is
    // made again at its next use.
    void install(const QString &secretKey = QString::fromLatin1(SecretKey)) const
    {
        QJsonObject config = DeployConfig::json();
        config.insert(QStringLiteral("objectStorage"),
                      QJsonObject{{QStringLiteral("endpoint"), endpoint()},
                                  {QStringLiteral("bucket"), bucket()},
                                  {QStringLiteral("accessKey"), QString::fromLatin1(AccessKey)},
                                  {QStringLiteral("secretKey"), secretKey},
                                  {QStringLiteral("caFile"), caFile()}});
        DeployConfig::setJson(config);
        ObjectStorageClient::resetShared();
    }

    // The names of the objects the bucket holds: those whose put the store
    // completed (it writes their metadata last; a body cut short leaves
    // only its bytes, which the store never serves).
    QStringList storedObjects() const
    {
        static const QString suffix = QStringLiteral("._S3rver_object");
        static const QString metadata = QStringLiteral("._S3rver_metadata.json");
        const QString root = m_dir.filePath(QStringLiteral("data/") + bucket());
        QStringList names;
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(suffix) && QFile::exists(path.chopped(suffix.size()) + metadata))
                names << QDir(root).relativeFilePath(path).chopped(suffix.size());
        }
        names.sort();
        return names;
    }

private:
    // A self-signed certificate for 127.0.0.1, which the client is told to
    // trust through its CA file.
    bool makeCertificate(QString *error)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:P-256"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                       m_dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), caFile()});
        if (!openssl.waitForFinished(30'000) || openssl.exitCode() != 0) {
            *error = QStringLiteral("openssl could not make a certificate: ")
                     + QString::fromUtf8(openssl.readAllStandardError()) + openssl.errorString();
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
