#pragma once

#include <QJsonObject>
#include <QString>

class QUrl;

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
    // *error (naming the file and the key at fault) when the file is missing,
    // not a regular file, over 1 MiB or malformed, has no 16-byte "aesIv", or
    // a base that isAllowedBase refuses; the previous values stay.
    static bool load(QString *error = nullptr);
    static bool loadFile(const QString &path, QString *error = nullptr);
    // Replaces the configuration (tests, tools).
    static void setJson(const QJsonObject &json);

    static QString defaultPath();
    // Whether an address may be a base: https with a host, or, in a local
    // chain's configuration only, plain http to a loopback host
    // (127.0.0.0/8, ::1, localhost).
    static bool isAllowedBase(const QUrl &url);
    // Whether the configuration is a local chain's (the developers' devnet,
    // scripts/run, the tests): a built-in network's node base is plain http
    // on a loopback host. Elsewhere no loopback page, network or service is
    // trusted over plain http.
    static bool isLocalChain();
    // A host that names this machine: localhost (and its subdomains),
    // 127.0.0.0/8, ::1, or the unspecified addresses, which reach it too.
    static bool isLoopbackHost(const QString &host);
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
