#pragma once

#include "chain_json.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

using Json = ChainJson::Json;

// Starts corvid-devnet on free loopback ports for a test or a benchmark,
// drives its administration API, and stops it when it goes away.
class DevnetProcess
{
public:
    DevnetProcess() = default;
    ~DevnetProcess();
    DevnetProcess(const DevnetProcess &) = delete;
    DevnetProcess &operator=(const DevnetProcess &) = delete;

    bool start(QString *error, const QStringList &arguments = {});
    // Stops the chain and starts it again with the same arguments, on the
    // same ports (the free ones it got, or --base-port's) and with the same
    // full-node access code: the configuration it wrote stays true, so a
    // wallet configured for it meets a fresh chain that holds nothing of
    // the last one but its launch fixture. False with *error when it does
    // not come back (a port taken meanwhile).
    bool restart(QString *error);
    // Loads the deployment configuration the devnet wrote (both built-in
    // networks and the fixed services pointed at it) and resets the active
    // network's bases from it.
    bool applyConfiguration(QString *error) const;
    void stop();

    // "node", "scan", "price", "web", "dapp", "stats" or "admin".
    QString base(const char *name) const;

    // A blocking GET (no body) or POST of a JSON body, at most 10 s; status 0
    // and null JSON when no answer came.
    struct Reply
    {
        int status = 0;
        Json json;
    };
    static Reply call(const QString &url, const QByteArray *body);

    // A blocking call of the administration API; null on failure.
    Json admin(const QString &path, const Json &body = Json::object()) const;
    Json adminGet(const QString &path) const;
    // A fixture file of tools/devnet/fixtures ("governance/governance.json");
    // null when it is missing or not JSON.
    static Json fixtureFile(const QString &name);
    // Loads that file through /admin/fixture; false with *error when it is
    // missing or the chain refused it.
    bool loadFixtureFile(const QString &name, QString *error = nullptr) const;
    void fault(const QString &endpoint, const QString &kind, Json extra = Json::object()) const;
    void clearFaults() const { admin(QStringLiteral("/admin/faults/clear")); }
    Json requests() const { return adminGet(QStringLiteral("/admin/requests")); }
    void clearRequests() const { admin(QStringLiteral("/admin/requests/clear")); }
    // The last request the devnet recorded.
    Json lastRequest() const;
    // How many recorded requests went to the endpoint: a path
    // ("/api/v1/getPrice"), or "module.method" of the node's merged API.
    int asked(const QString &endpoint) const;

    // A loopback address on which nothing listens.
    static QString closedBase();
    // The first of `count` consecutive free loopback ports (for --base-port); 0 when none was found.
    static quint16 freePortRun(int count);

    // The deployment configuration the devnet wrote, for a wallet process
    // started on it (CORVID_CONFIG).
    QString configPath() const;

private:
    bool launch(const QStringList &arguments, QString *error);
    // The ports of the bases, in the order of --base-port's services.
    QStringList ports() const;

    QProcess m_process;
    QStringList m_arguments;
    QTemporaryDir m_dir;
    Json m_bases;
};
