/*
 * Keeps two records per wallet address in the settings store: the origins connected to the wallet,
 * and the origin that had it made. Both store the text BridgeOrigin::key gives, so lookups are
 * plain string comparisons, and both bring older keys to that form as they are read. The last
 * function picks a name for a page's wallet that doesn't read like one already taken.
 */
#include "flows/connected_origins.h"

#include "app/deploy_config.h"
#include "app/sp_util.h"
#include "flows/name_skeleton.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The wallet address is appended to these prefixes to form the settings key, so changing either
// one would leave what is already stored unread.
const QString kOriginsPrefix = u"bridgeOrigins/"_s;
const QString kMadeByPrefix = u"bridgeMadeBy/"_s;

// The explicit port, else 443 for https and 80 for http; -1 for another scheme that names none,
// which key() then writes without a port.
int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == u"https"_s ? 443 : scheme == u"http"_s ? 80 : -1);
}

QString settingsKey(const QString &walletAddress)
{
    return kOriginsPrefix + walletAddress;
}

// A stored origin key in the form keys have now ("" stays "").
QString rekeyed(const QString &originKey)
{
    // A text that gives no key is returned unchanged, so an unreadable entry is kept rather than
    // lost.
    const QString current = BridgeOrigin::key(QUrl(originKey));
    return current.isEmpty() ? originKey : current;
}

}

namespace BridgeOrigin {

QString key(const QUrl &origin)
{
    // The host in its ASCII (punycode) form: a look-alike written in another
    // script reads "xn--…", never as the name it imitates.
    QString host = origin.host(QUrl::FullyEncoded).toLower();
    if (!origin.isValid() || origin.scheme().isEmpty() || host.isEmpty())
        return {};
    // An IPv6 host in brackets, as in the address: "[::1]:8080", not "::1:8080".
    if (host.contains(u':'))
        host = u'[' + host + u']';
    const int port = portOf(origin);
    return origin.scheme().toLower() + u"://"_s + host + (port < 0 ? QString() : u":"_s + QString::number(port));
}

bool isTrusted(const QUrl &origin)
{
    return !key(origin).isEmpty() && DeployConfig::isAllowedBase(origin);
}

}

namespace ConnectedOrigins {

// The read that contains(), add() and remove() all go through, so they work on rewritten keys
// without duplicates. The stored order is kept.
QStringList of(const QString &walletAddress)
{
    if (walletAddress.isEmpty())
        return {};
    SpUtil &settings = SpUtil::instance();
    const QStringList stored = settings.getStringList(settingsKey(walletAddress));
    // Keys kept before hosts were keyed in ASCII name an international host
    // in Unicode: rewritten once, so such a site stays connected.
    QStringList origins;
    for (const QString &originKey : stored) {
        const QString current = rekeyed(originKey);
        // An old Unicode key and its ASCII form may both be stored; after rekeying they are equal,
        // and only the first stays.
        if (!origins.contains(current))
            origins << current;
    }
    if (origins != stored)
        settings.putStringList(settingsKey(walletAddress), origins);
    return origins;
}

bool contains(const QString &walletAddress, const QUrl &origin)
{
    const QString originKey = BridgeOrigin::key(origin);
    return !originKey.isEmpty() && of(walletAddress).contains(originKey);
}

bool add(const QString &walletAddress, const QUrl &origin)
{
    const QString originKey = BridgeOrigin::key(origin);
    if (walletAddress.isEmpty() || originKey.isEmpty())
        return false;
    QStringList origins = of(walletAddress);
    // Connecting twice counts as success and writes nothing.
    if (origins.contains(originKey))
        return true;
    origins << originKey;
    return SpUtil::instance().putStringList(settingsKey(walletAddress), origins);
}

// Takes the key text as of() lists it, not a URL, and compares it exactly. False means either that
// the key was not there or that the write failed.
bool remove(const QString &walletAddress, const QString &originKey)
{
    QStringList origins = of(walletAddress);
    if (!origins.removeAll(originKey))
        return false;
    return SpUtil::instance().putStringList(settingsKey(walletAddress), origins);
}

bool forget(const QString &walletAddress)
{
    return SpUtil::instance().putStringList(settingsKey(walletAddress), {});
}

}

namespace PageWallets {

QString madeBy(const QString &walletAddress)
{
    if (walletAddress.isEmpty())
        return {};
    SpUtil &settings = SpUtil::instance();
    const QString stored = settings.getString(kMadeByPrefix + walletAddress);
    const QString origin = rekeyed(stored);
    if (origin != stored)
        settings.putString(kMadeByPrefix + walletAddress, origin);   // kept in Unicode before: once
    return origin;
}

bool remember(const QString &walletAddress, const QUrl &origin)
{
    const QString originKey = BridgeOrigin::key(origin);
    if (walletAddress.isEmpty() || originKey.isEmpty())
        return false;
    return SpUtil::instance().putString(kMadeByPrefix + walletAddress, originKey);
}

bool forget(const QString &walletAddress)
{
    return SpUtil::instance().putString(kMadeByPrefix + walletAddress, QString());
}

// Taken names are compared by their readings, not their spelling. With "alice" and "Alice (2)"
// taken, a wanted "Alice" matches the first, "Alice (2)" matches the second, and "Alice (3)" is
// returned.
QString freeName(const QString &wanted, const QStringList &taken)
{
    QSet<QString> readings;
    for (const QString &name : taken) {
        const NameSkeleton::Readings read = NameSkeleton::of(name);
        // Both readings go into one set, so a name is taken as soon as either of its readings
        // equals either reading of an existing name.
        readings << read.folded << read.mapped;
    }
    const auto isTaken = [&readings](const QString &name) {
        const NameSkeleton::Readings read = NameSkeleton::of(name);
        return readings.contains(read.folded) || readings.contains(read.mapped);
    };
    QString name = wanted;
    // Each try starts again from the wanted name, so suffixes don't pile up; trimming turns an
    // empty wanted name into "(2)" without a leading space.
    for (int n = 2; isTaken(name); ++n)
        name = (wanted + u" ("_s + QString::number(n) + u')').trimmed();
    return name;
}

}
