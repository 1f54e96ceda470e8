/*
 * Points the process at a network's bases and has GlobalTasks reload its data. The reload is not
 * awaited: the old network's clean-up follows as soon as it has started, and a failed purge is
 * only logged.
 */
#include "state/network_switch.h"

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "state/global_tasks.h"
#include "state/session.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcNetworkSwitch, "corvid.network")

void clearOldNetwork()
{
    if (const auto cleared = GlobalTasks::delDbAndShowShimmer(); !cleared)
        qCWarning(lcNetworkSwitch).noquote() << "The vote cache was not emptied:" << cleared.error().detail;
}
}

void NetworkSwitch::switchTo(const NodeEntity &row)
{
    // queryCurrentNode reads the network back from this stored name, so storing it after that call
    // would load the previous network's bases again.
    GlobalDataSp::putCurrentNodeNetwork(row.networkName);
    Session::instance()->setNetwork(row.networkName);
    // All bases before anything is asked again: no request may mix networks.
    GlobalDefine::setCurrentScanUrl(row.scanUrl);
    GlobalDefine::setCurrentNodeUrl(row.nodeUrl);
    GlobalDefine::setCurrentServiceUrl(row.serviceUrl.isEmpty()
                                           ? DeployConfig::network(QStringLiteral("Mainnet")).serviceUrl
                                           : row.serviceUrl);
    GlobalTasks::queryCurrentNode();
    clearOldNetwork();
}

void NetworkSwitch::reloadActive(bool clearCaches)
{
    GlobalTasks::queryCurrentNode();
    if (clearCaches)
        clearOldNetwork();
}
