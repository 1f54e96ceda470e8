#pragma once

#include <QJsonObject>
#include <QString>

// The deployment's configuration: hosts, the stored-secret cipher's IV,
// access codes and object-storage settings. None of these values lives in the
// code; they come from one JSON file, found through the environment variable
// CORVID_CONFIG or beside the executable as "corvid.json".
class DeployConfig
{
public:
    struct NetworkBases
    {
        QString nodeUrl;     // node API
        QString scanUrl;     // block explorer
        QString serviceUrl;  // price service
        QString domainUrl;   // web site
        QString traceUrl;
    };

    // Loads the file that applies to this process. Returns false and sets
    // *error when the file is missing or malformed, or has no 16-byte "aesIv";
    // the previous values stay.
    static bool load(QString *error = nullptr);
    static bool loadFile(const QString &path, QString *error = nullptr);
    // Replaces the configuration (tests, tools).
    static void setJson(const QJsonObject &json);

    static QString defaultPath();
    static const QJsonObject &json();

    // A top-level text member, empty when absent.
    static QString text(const QString &key);

    static NetworkBases network(const QString &name);   // "Mainnet" or "Kelnet"
    static QString dappServiceUrl();
    static QString deviceStatsBaseUrl();
    static QString shareLinkHost();
    static QByteArray aesIv();                           // 16 bytes or empty
    static QString fullNodeAccessCode();
    static QJsonObject objectStorage();
};
