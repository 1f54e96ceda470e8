/*
 * Loads the deployment's JSON file, checks it and then answers configuration questions from one
 * object in memory. loadFile works in stages: a bounded read, Qt's parser for messages with a
 * position, the exact reader for the values, the IV's length, then the base addresses. The held
 * object is replaced after the last stage, so a failed load changes nothing. The accessors look
 * their values up afresh on each call, and setJson replaces the object without these checks.
 * Nothing here takes a lock, so a load must not overlap with reads from another thread.
 */
#include "app/deploy_config.h"

#include "core/json/qt_json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonParseError>
#include <QUrl>

#include <optional>

namespace {
QJsonObject &storage()
{
    // Built on first use, so a call made while other globals are still being constructed finds it
    // ready.
    static QJsonObject config;
    return config;
}
}

QString DeployConfig::defaultPath()
{
    // A variable that is set but empty counts as unset. Its path is taken as it stands, so a
    // relative one depends on the working directory, while the fallback depends on where the
    // executable lies and needs the application object to exist.
    const QString fromEnv = qEnvironmentVariable("CORVID_CONFIG");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corvid.json"));
}

bool DeployConfig::load(QString *error)
{
    return loadFile(defaultPath(), error);
}

namespace {

constexpr qint64 kMaxConfigBytes = 1024 * 1024;

const char *kindOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return "a boolean";
    case QJsonValue::Double: return "a number";
    case QJsonValue::String: return "a text";
    case QJsonValue::Array: return "a list";
    case QJsonValue::Object: return "an object";
    // An absent key reads as Undefined, so a message says "found nothing" for it but "found null"
    // for an explicit null.
    case QJsonValue::Undefined: break;
    }
    return "nothing";
}

// Reads a regular file of at most 1 MiB: a device or a pipe named by
// mistake would never end or fill the memory.
std::optional<QByteArray> readConfigFile(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *why = QStringLiteral("no such file");
        return std::nullopt;
    }
    // Tested before open(), because opening a pipe can already block until a writer appears.
    if (!info.isFile()) {
        *why = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    if (info.size() > kMaxConfigBytes) {
        *why = QStringLiteral("larger than %1 bytes").arg(kMaxConfigBytes);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return std::nullopt;
    }
    // Asks for one byte more than allowed. The file may have grown since size() was read: a result
    // of 1048577 bytes shows it is too long, and the memory used stays bounded.
    QByteArray content = file.read(kMaxConfigBytes + 1);
    if (content.size() > kMaxConfigBytes) {
        *why = QStringLiteral("larger than %1 bytes").arg(kMaxConfigBytes);
        return std::nullopt;
    }
    return content;
}

bool isPlainLoopback(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// One loopback node is enough: with Mainnet on https and Kelnet's nodeUrl on http to localhost,
// the whole configuration counts as local and its other bases may use loopback http as well. It
// takes the object as an argument because loadFile must judge a new file before storing it.
bool localChainOf(const QJsonObject &config)
{
    const QJsonObject networks = config.value(QStringLiteral("networks")).toObject();
    for (const QString &name : {QStringLiteral("Mainnet"), QStringLiteral("Kelnet")}) {
        const QString node = networks.value(name).toObject().value(QStringLiteral("nodeUrl")).toString();
        if (isPlainLoopback(QUrl(node, QUrl::StrictMode)))
            return true;
    }
    return false;
}

bool allowedBase(const QUrl &url, bool localChain)
{
    if (!url.isValid())
        return false;
    // A QUrl can be valid without a host, so the host is tested separately.
    if (url.scheme().toLower() == QLatin1String("https"))
        return !url.host().isEmpty();
    return localChain && isPlainLoopback(url);
}

// Every base the wallet talks to, by its key. A bad one is refused here, at
// start, rather than by each request later. Loopback http is a local chain's,
// which the file itself says it is.
QStringList baseProblems(const QJsonObject &config)
{
    QStringList problems;
    // Taken from the file being checked; storage() still holds the previous configuration at this
    // point.
    const bool localChain = localChainOf(config);
    // Adds at most one problem for a key. An absent key arrives as Undefined and fails the text
    // test, which makes a base required unless its caller tests contains() first.
    const auto check = [&problems, localChain](const QString &key, const QJsonValue &value) {
        if (!value.isString()) {
            problems << QStringLiteral("\"%1\" must be an address text, found %2").arg(key, QLatin1String(kindOf(value)));
            return;
        }
        const QUrl url(value.toString(), QUrl::StrictMode);
        if (!allowedBase(url, localChain)) {
            // The message is logged: a password in the address stays out.
            const QString found = url.isValid() ? url.toDisplayString(QUrl::RemoveUserInfo) : value.toString();
            problems << QStringLiteral("\"%1\" must be an https address with a host, or http to a loopback host "
                                       "(127.0.0.0/8, ::1, localhost) when a built-in network's nodeUrl is one "
                                       "(a local chain), found \"%2\"")
                            .arg(key, found);
        }
    };
    const QJsonValue networks = config.value(QStringLiteral("networks"));
    // One message covers a missing "networks": the loop below then finds both networks undefined
    // and skips them without adding more.
    if (!networks.isObject())
        problems << QStringLiteral("\"networks\" must be an object, found %1").arg(QLatin1String(kindOf(networks)));
    for (const QString &name : {QStringLiteral("Mainnet"), QStringLiteral("Kelnet")}) {
        const QString prefix = QStringLiteral("networks.") + name;
        const QJsonValue network = networks.toObject().value(name);
        if (networks.isObject() && !network.isObject()) {
            problems << QStringLiteral("\"%1\" must be an object, found %2").arg(prefix, QLatin1String(kindOf(network)));
            continue;
        }
        if (!network.isObject())
            continue;
        for (const char *base : {"nodeUrl", "scanUrl", "serviceUrl", "domainUrl", "traceUrl"})
            check(prefix + QLatin1Char('.') + QLatin1String(base), network.toObject().value(QLatin1String(base)));
    }
    for (const char *base : {"dappServiceUrl", "deviceStatsBaseUrl", "shareLinkHost"})
        check(QLatin1String(base), config.value(QLatin1String(base)));
    // Optional: without it the browser starts on the network's web site.
    if (config.contains(QStringLiteral("browserStartPage")))
        check(QStringLiteral("browserStartPage"), config.value(QStringLiteral("browserStartPage")));
    // A missing "objectStorage" turns into an empty object here, so it is reported as an absent
    // endpoint.
    check(QStringLiteral("objectStorage.endpoint"),
          config.value(QStringLiteral("objectStorage")).toObject().value(QStringLiteral("endpoint")));
    return problems;
}

}

bool DeployConfig::loadFile(const QString &path, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("configuration %1: %2").arg(path, why);
        return false;
    };
    QString why;
    const std::optional<QByteArray> content = readConfigFile(path, &why);
    if (!content)
        return fail(QStringLiteral("cannot be read: ") + why);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(*content, &parseError);
    // The first byte that is not blank sorts the parse failures: a file holding hello is told that
    // an object is expected, while a broken {"a": goes on to the syntax message with its byte
    // offset. An empty file has no first byte and gets the former.
    const QByteArray start = content->trimmed().left(1);
    if (parseError.error != QJsonParseError::NoError && start != "{" && start != "[")
        return fail(QStringLiteral("must be a JSON object, found a single value or other text"));
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("is not valid JSON: %1 at byte %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!doc.isObject())
        return fail(QStringLiteral("must be a JSON object, found %1").arg(QLatin1String(doc.isArray() ? "a list" : "a single value")));
    // Qt's reader above gives the error messages; the values come from the
    // exact reader, which keeps a text's leading U+FEFF.
    QString exactError;
    const std::optional<QJsonObject> config = QtJson::parseObject(*content, &exactError);
    if (!config)
        return fail(QStringLiteral("is not valid JSON: ") + exactError);
    // Without the IV no stored secret opens, and every password would read as
    // wrong: refuse the file at start instead.
    if (config->value(QStringLiteral("aesIv")).toString().toUtf8().size() != 16)
        return fail(QStringLiteral("\"aesIv\" must be a text of 16 bytes (16 ASCII characters)"));
    // The problems are joined into one message, so a file with three bad addresses names all three
    // in a single start.
    if (const QStringList problems = baseProblems(*config); !problems.isEmpty())
        return fail(problems.join(QStringLiteral("; ")));
    storage() = *config;
    return true;
}

// Judges by the stored configuration, so the answer for a loopback http address can change after a
// load or setJson.
bool DeployConfig::isAllowedBase(const QUrl &url)
{
    return allowedBase(url, isLocalChain());
}

bool DeployConfig::isLocalChain()
{
    return localChainOf(storage());
}

bool DeployConfig::isLoopbackHost(const QString &host)
{
    QString name = host.toLower();
    // Removes the dot that ends a fully qualified name, so "localhost." is treated as "localhost".
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // The leading dot keeps the match to whole labels: app.localhost passes, mylocalhost does not.
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return true;
    const QHostAddress address(name);
    if (address.isNull())
        return false;
    return address.isLoopback() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6;
}

void DeployConfig::setJson(const QJsonObject &json)
{
    storage() = json;
}

// Hands out the live object, not a copy: a reference kept across a load or setJson shows the new
// values.
const QJsonObject &DeployConfig::json()
{
    return storage();
}

// A member of another type, such as a number, also reads as empty.
QString DeployConfig::text(const QString &key)
{
    return storage().value(key).toString();
}

DeployConfig::NetworkBases DeployConfig::network(const QString &name)
{
    const QJsonObject n = storage().value(QStringLiteral("networks")).toObject().value(name).toObject();
    // The values fill NetworkBases by position. All five are texts, so a changed order would still
    // compile and mix up the addresses. An unknown name gives five empty texts.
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

// The length counts UTF-8 bytes: 16 ASCII characters pass, 16 two-byte letters make 32 and give an
// empty result. It is tested again here because setJson can store a text of any length.
QByteArray DeployConfig::aesIv()
{
    const QByteArray iv = text(QStringLiteral("aesIv")).toUtf8();
    return iv.size() == 16 ? iv : QByteArray();
}

QJsonObject DeployConfig::objectStorage()
{
    return storage().value(QStringLiteral("objectStorage")).toObject();
}
