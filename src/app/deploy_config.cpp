#include "app/deploy_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
QJsonObject &storage()
{
    static QJsonObject config;
    return config;
}
}

QString DeployConfig::defaultPath()
{
    const QString fromEnv = qEnvironmentVariable("CORVID_CONFIG");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corvid.json"));
}

bool DeployConfig::load(QString *error)
{
    return loadFile(defaultPath(), error);
}

bool DeployConfig::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read configuration %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = QStringLiteral("configuration %1 is not a JSON object: %2")
                         .arg(path, parseError.errorString());
        return false;
    }
    // Without the IV no stored secret opens, and every password would read as
    // wrong: refuse the file at start instead.
    if (doc.object().value(QStringLiteral("aesIv")).toString().toUtf8().size() != 16) {
        if (error)
            *error = QStringLiteral("configuration %1: \"aesIv\" must be a text of 16 bytes").arg(path);
        return false;
    }
    storage() = doc.object();
    return true;
}

void DeployConfig::setJson(const QJsonObject &json)
{
    storage() = json;
}

const QJsonObject &DeployConfig::json()
{
    return storage();
}

QString DeployConfig::text(const QString &key)
{
    return storage().value(key).toString();
}

DeployConfig::NetworkBases DeployConfig::network(const QString &name)
{
    const QJsonObject n = storage().value(QStringLiteral("networks")).toObject().value(name).toObject();
    return {n.value(QStringLiteral("nodeUrl")).toString(),
            n.value(QStringLiteral("scanUrl")).toString(),
            n.value(QStringLiteral("serviceUrl")).toString(),
            n.value(QStringLiteral("domainUrl")).toString(),
            n.value(QStringLiteral("traceUrl")).toString()};
}

QString DeployConfig::dappServiceUrl() { return text(QStringLiteral("dappServiceUrl")); }
QString DeployConfig::deviceStatsBaseUrl() { return text(QStringLiteral("deviceStatsBaseUrl")); }
QString DeployConfig::shareLinkHost() { return text(QStringLiteral("shareLinkHost")); }
QString DeployConfig::fullNodeAccessCode() { return text(QStringLiteral("fullNodeAccessCode")); }

QByteArray DeployConfig::aesIv()
{
    const QByteArray iv = text(QStringLiteral("aesIv")).toUtf8();
    return iv.size() == 16 ? iv : QByteArray();
}

QJsonObject DeployConfig::objectStorage()
{
    return storage().value(QStringLiteral("objectStorage")).toObject();
}
