#pragma once

#include "storage/object_storage_settings.h"

#include <QObject>
#include <QSslConfiguration>

class Clock;
class ObjectUpload;
class QNetworkAccessManager;

// The S3-compatible store the DApp logos go to: path-style requests
// ("/bucket/object"), signed with AWS Signature Version 4 over the whole
// body, over HTTPS that trusts the system's certificates and the
// configured CA file (verification is never turned off).
class ObjectStorageClient : public QObject
{
    Q_OBJECT

public:
    explicit ObjectStorageClient(ObjectStorageSettings settings, QObject *parent = nullptr);
    ~ObjectStorageClient() override;

    // The process's client, made from the deployment's settings on first
    // use; null when those lack an endpoint or keys (uploading is then
    // unavailable and nothing else minds).
    static ObjectStorageClient *shared();
    // Drops the shared client, so the next use reads the settings again.
    static void resetShared();

    // Puts the body under the object name into the bucket. The caller
    // follows the upload's progress and outcome; it may cancel it. `clock`
    // runs the deadline of the store's answer (null: the system's timers).
    ObjectUpload *put(const QString &objectName, const QByteArray &body, const QString &contentType,
                      Clock *clock = nullptr);
    // The address the object is read from by anyone.
    QString publicUrl(const QString &objectName) const;
    QString bucket() const { return m_settings.bucket; }

private:
    ObjectStorageSettings m_settings;
    QNetworkAccessManager *m_network;
    QSslConfiguration m_tls;
};
