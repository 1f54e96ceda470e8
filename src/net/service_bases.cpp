/*
 * Builds the service addresses of a network from the deployment configuration and keeps the set in
 * force for the whole process.
 */
#include "net/service_bases.h"

#include "app/deploy_config.h"

#include <optional>

namespace {
const QString kMainnet = QStringLiteral("Mainnet");
const QString kKelnet = QStringLiteral("Kelnet");

// Built on first use and handed out by reference, so set() writes the very value current() reads.
std::optional<ServiceBases> &stored()
{
    static std::optional<ServiceBases> bases;
    return bases;
}
}

ServiceBases ServiceBases::fromConfig(const QString &networkName)
{
    const DeployConfig::NetworkBases main = DeployConfig::network(kMainnet);
    const DeployConfig::NetworkBases chosen = DeployConfig::network(networkName);
    ServiceBases bases;
    bases.node = chosen.nodeUrl;
    bases.scan = chosen.scanUrl;
    bases.service = chosen.serviceUrl.isEmpty() ? main.serviceUrl : chosen.serviceUrl;
    bases.webSite = networkName == kMainnet ? main.domainUrl : DeployConfig::network(kKelnet).domainUrl;
    bases.dapp = DeployConfig::dappServiceUrl();
    bases.deviceStats = DeployConfig::deviceStatsBaseUrl();
    return bases;
}

ServiceBases ServiceBases::current()
{
    // The default is not stored, so the configuration is asked again at each call until set()
    // runs.
    if (!stored())
        return fromConfig(kMainnet);
    return *stored();
}

void ServiceBases::set(const ServiceBases &bases)
{
    stored() = bases;
}
