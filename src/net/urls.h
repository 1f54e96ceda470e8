#pragma once

#include <QString>

// Endpoint addresses: the active network's base of one service
// (GlobalDefine) joined to a fixed path, read at each call so a network
// switch affects every later request.
class Urls
{
public:
    // Node API
    static QString getGasFee();
    static QString getInstanceTxHeight();
    static QString getTxDetailInfo();
    static QString getNodeInstanceList();
    static QString broadcastTransaction();

    // Block explorer
    static QString getUsedTokenBalanceDetail();
    static QString getAccountBalances();
    static QString getAllUsedTokenBalanceDetail();
    static QString getCrossInstanceList();
    static QString getTxList();
    static QString txHashDetail();
    static QString getLastBlockHeight();
    static QString getTovScanData();

    // Price service
    static QString getInstancePrice();

    // Web site
    static QString getAppVersionCheck();
    static QString appMigrateCheck();

    // Node API: governance, full node and oracle. The vote, family and
    // freelock addresses carry only their module; the method is a parameter.
    static QString getCandidateNodeAddressList();
    static QString getVoteCheckInSecond();
    static QString getVoteMaximum();
    static QString getChainHomologyList();
    static QString getLockPositionList();
    static QString getDestroyStat();
    static QString getFullNodeGetNextIndexId();
    static QString getFullNodeByPsw();
    // Whether the active node is one of the built-in networks' nodes, as the
    // deployment names them: only those may see its access code.
    static bool isBuiltInNode();
    static QString getDravPrice();
    static QString getCalcDeployTovcPrice();

    // Block explorer: node servers and tokens
    static QString getMergeMinerList();
    static QString assetAddGetTokenList();

    // DApp directory and device statistics: fixed bases, whatever the network.
    static QString getDappCategoryList();
    static QString dappGetByExplore();
    static QString getNewsDappIndex();
    static QString getNewsDappModuleDappList();
    static QString commitDappApplication();
    static QString getDeviceTotal();

    // Page addresses; the caller appends an id or hash where the path ends in "=".
    static QString getInstanceListItemUrl();
    static QString getTxDetailQrCodeUrl();
    static QString web_app();
    static QString logUpdateUrl();
};
