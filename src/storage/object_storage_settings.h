#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where DApp logos go: the deployment's "objectStorage" member. The keys
// are never logged and never leave this object but in a request signature.
struct ObjectStorageSettings
{
    QUrl endpoint;          // https://host[:port] of the S3-compatible store
    QString publicHost;     // host[:port] the public addresses name; the endpoint's by default
    QString bucket;
    QByteArray region;
    QByteArray accessKey;
    QByteArray secretKey;
    QString caFile;         // extra certificates to trust (PEM), beside the system's

    static constexpr const char *DefaultBucket = "drav-app-pro";
    static constexpr const char *DefaultRegion = "us-east-1";

    // The deployment's settings as loaded now.
    static ObjectStorageSettings fromDeployment();

    // Whether uploads can run: an endpoint and both keys.
    bool isComplete() const;
    // "https://" + public host + "/" + bucket + "/".
    QString publicBase() const;
    // Wipes the keys.
    void clearKeys();
};
