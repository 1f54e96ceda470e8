/*
 * Sorts an address into a target by comparing it with the front part of one table, as long as the
 * scope allows, then testing it as a web address. A separate helper picks the provider name to
 * show.
 */
#include "pages/ecology/dapp_links.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace DappLinks {

namespace {

struct AppLink
{
    QLatin1StringView address;
    Target target;
};

// In the order they are compared; the first three are known everywhere.
constexpr AppLink kAppLinks[] = {
    {"tov://app/tovscan"_L1, Target::TovScan},     {"tov://app/cross"_L1, Target::Cross},
    {"tov://app/vote"_L1, Target::Vote},           {"tov://app/fullnode"_L1, Target::FullNode},
    {"tov://app/consensus"_L1, Target::Consensus},
};

int knownLinks(Scope scope)
{
    switch (scope) {
    case Scope::AllLinks: return 5;
    case Scope::FirstThree: return 3;
    case Scope::WebOnly: return 0;
    }
    return 0;
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

}

Target classify(const QString &address, Scope scope)
{
    const int known = knownLinks(scope);
    for (int i = 0; i < known; ++i) {
        if (address == kAppLinks[i].address)
            return kAppLinks[i].target;
    }
    return isWebAddress(address) ? Target::Web : Target::Refused;
}

QString providerOf(const QString &address)
{
    if (address.contains(u"tov://dapp"_s))
        return u"TOV Chain"_s;
    return QUrl(address).host();
}

}
