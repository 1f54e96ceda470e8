/*
 * Builds each address by joining a service's base to a fixed path. The small helpers below each
 * ask for one base at the moment of the call and store nothing, so two calls around a network
 * switch can give different hosts. Most methods are one such join. isBuiltInNode instead compares
 * the active node's base with those the deployment configures, and its answer can change with the
 * network too.
 */
#include "net/urls.h"

#include "app/deploy_config.h"
#include "app/global_define.h"

#include <QUrl>

namespace {
// Base and path are joined as they stand, with no separator added, which is why every path below
// starts with its own slash.
QString node(const char *path) { return GlobalDefine::currentNodeUrl() + QLatin1String(path); }
QString scan(const char *path) { return GlobalDefine::currentScanUrl() + QLatin1String(path); }
QString price(const char *path) { return GlobalDefine::currentServiceUrl() + QLatin1String(path); }
QString web(const char *path) { return GlobalDefine::currentDomainUrl() + QLatin1String(path); }
QString dapp(const char *path) { return GlobalDefine::dappServiceUrl() + QLatin1String(path); }
QString deviceStats(const char *path) { return DeployConfig::deviceStatsBaseUrl() + QLatin1String(path); }
}

// Module and method already form a query here, so further parameters must follow after "&";
// UrlQuery::append does that.
QString Urls::getGasFee() { return node("/api/v2/mergeApi?module=tx&method=getGas"); }
QString Urls::getInstanceTxHeight() { return node("/api/v2/mergeApi?module=account&method=getTxHeight"); }
QString Urls::getTxDetailInfo() { return node("/api/v2/mergeApi?module=tx&method=getTx"); }
QString Urls::getNodeInstanceList() { return node("/api/v2/mergeApi?module=instance&method=getList"); }
QString Urls::broadcastTransaction() { return node("/broadcast/mail/tx/v2"); }

QString Urls::getUsedTokenBalanceDetail() { return scan("/api/v1/getUsedTokenBalanceDetail"); }
QString Urls::getAccountBalances() { return scan("/api/v1/account/balances"); }
QString Urls::getAllUsedTokenBalanceDetail() { return scan("/api/v1/getAllUsedTokenBalanceDetail"); }
QString Urls::getCrossInstanceList() { return scan("/api/v1/getInstanceList"); }
QString Urls::getTxList() { return scan("/api/v1/tx/txList"); }
QString Urls::txHashDetail() { return scan("/api/v1/tx/detail"); }
QString Urls::getLastBlockHeight() { return scan("/api/v1/getLastBlockHeight"); }
QString Urls::getTovScanData() { return scan("/api/v1/basicData"); }

QString Urls::getInstancePrice() { return price("/api/v1/getPrice"); }

QString Urls::getAppVersionCheck() { return web("/api/appVersionCheck"); }
QString Urls::appMigrateCheck() { return web("/api/getConfigValue"); }

QString Urls::getCandidateNodeAddressList() { return node("/api/v2/mergeApi?module=vote"); }
QString Urls::getVoteCheckInSecond() { return node("/api/v2/mergeApi?module=miner&method=voteCheckInSecond"); }
QString Urls::getVoteMaximum() { return node("/api/v2/mergeApi?module=miner&method=getVoteMaximum"); }
QString Urls::getChainHomologyList() { return node("/api/v2/mergeApi?module=family"); }
QString Urls::getLockPositionList() { return node("/api/v2/mergeApi?module=freelock"); }
QString Urls::getDestroyStat() { return node("/api/v2/mergeApi?module=fullnode&method=getDestroyStat"); }
QString Urls::getFullNodeGetNextIndexId() { return node("/api/v2/mergeApi?module=fullnode&method=getNextIndexId"); }
QString Urls::getFullNodeByPsw() { return node("/api/v2/mergeApi?module=fullnode&method=getFullNode"); }
// Looks up the configured networks afresh on each call, so the answer matches the node that the
// next node() address would use.
bool Urls::isBuiltInNode()
{
    // Both sides get the same treatment, so blanks around an address, or a path ending "/node/"
    // rather than "/node", do not spoil the match.
    const auto base = [](const QString &text) { return QUrl(text.trimmed()).adjusted(QUrl::StripTrailingSlash); };
    const QUrl active = base(GlobalDefine::currentNodeUrl());
    // Without this check an empty active address would equal the empty address of a network that
    // has no node configured, and count as built in.
    if (active.isEmpty() || !active.isValid())
        return false;
    // The whole address must match: the same host under another scheme, port or path is not a
    // built-in node.
    for (const char *name : {"Mainnet", "Kelnet"}) {
        if (base(DeployConfig::network(QLatin1String(name)).nodeUrl) == active)
            return true;
    }
    return false;
}

// The token id is part of the fixed query, so callers add none.
QString Urls::getDravPrice() { return node("/api/v2/mergeApi?module=oracle&method=getTokenPrice&tokenId=16"); }
QString Urls::getCalcDeployTovcPrice() { return node("/api/v2/mergeApi?module=oracle&method=getCalcDeployTovcPrice"); }

QString Urls::getMergeMinerList() { return scan("/api/v1/getMergeMinerPage"); }
QString Urls::assetAddGetTokenList() { return scan("/api/v1/getTokenList"); }

QString Urls::getDappCategoryList() { return dapp("/api/v1/dappCategory/list"); }
QString Urls::dappGetByExplore() { return dapp("/api/v1/dapp/getByExplore"); }
QString Urls::getNewsDappIndex() { return dapp("/api/v1/dapp/index"); }
QString Urls::getNewsDappModuleDappList() { return dapp("/api/v1/dappModule/dappList"); }
QString Urls::commitDappApplication() { return dapp("/api/v1/dapp/submit"); }
QString Urls::getDeviceTotal() { return deviceStats("/open/api/getDeviceTotal"); }

// The id goes on by plain concatenation. UrlQuery::append would put "&" after the "=" and leave
// the id empty.
QString Urls::getInstanceListItemUrl() { return scan("/instance/detail?id="); }
QString Urls::getTxDetailQrCodeUrl() { return scan("/tx/detail?hash="); }
QString Urls::web_app() { return web("/app"); }
QString Urls::logUpdateUrl() { return web("/appVersion"); }
