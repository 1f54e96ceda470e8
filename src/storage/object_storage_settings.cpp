/*
 * Reads the object store's settings from the deployment, fills in defaults and decides whether
 * uploads can run. The public host is derived from the endpoint when none is given.
 */
#include "storage/object_storage_settings.h"

#include "app/deploy_config.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

ObjectStorageSettings ObjectStorageSettings::fromDeployment()
{
    const QJsonObject json = DeployConfig::objectStorage();
    // A member that is missing, not a string or only blanks yields the fallback.
    const auto text = [&json](const char *key, const char *fallback = "") {
        const QString value = json.value(QLatin1String(key)).toString().trimmed();
        return value.isEmpty() ? QString::fromLatin1(fallback) : value;
    };
    ObjectStorageSettings settings;
    settings.endpoint = QUrl(text("endpoint"), QUrl::StrictMode);
    settings.bucket = text("bucket", DefaultBucket);
    settings.region = text("region", DefaultRegion).toLatin1();
    settings.accessKey = text("accessKey").toUtf8();
    settings.secretKey = text("secretKey").toUtf8();
    settings.caFile = text("caFile");
    settings.publicHost = text("publicHost");
    if (settings.publicHost.isEmpty() && settings.endpoint.isValid()) {
        // port() is -1 when the address names none. Port 443 is dropped because publicBase()
        // writes https; 9000 stays, as host:9000.
        const int port = settings.endpoint.port();
        settings.publicHost = settings.endpoint.host() + (port > 0 && port != 443 ? u":%1"_s.arg(port) : QString());
    }
    return settings;
}

bool ObjectStorageSettings::isComplete() const
{
    // The endpoint must also pass the deployment's rule for base addresses.
    return endpoint.isValid() && !endpoint.host().isEmpty() && DeployConfig::isAllowedBase(endpoint)
           && !bucket.isEmpty() && !accessKey.isEmpty() && !secretKey.isEmpty();
}

QString ObjectStorageSettings::publicBase() const
{
    return u"https://"_s + publicHost + u'/' + bucket + u'/';
}

void ObjectStorageSettings::clearKeys()
{
    // Filled first, since clear() alone lets go of the buffer without overwriting it. Afterwards
    // isComplete() is false.
    accessKey.fill('\0');
    secretKey.fill('\0');
    accessKey.clear();
    secretKey.clear();
}
