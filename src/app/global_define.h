#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The kind of the common result dialog; it picks the dialog's picture.
enum class EnumCommonCenterDialogType { success, fail, warning };

// "EnumCommonCenterDialogType.<name>"
QString toString(EnumCommonCenterDialogType type);

// Process-wide data of the active network. The endpoint bases start as the
// main network's, from the deployment configuration, and change with each
// network reload.
class GlobalDefine
{
public:
    // Back to the start values; start-up calls it once the deployment
    // configuration is loaded.
    static void reset();

    static QString currentNodeUrl();      // node API
    static void setCurrentNodeUrl(const QString &url);
    static QString currentScanUrl();      // block explorer
    static void setCurrentScanUrl(const QString &url);
    static QString currentServiceUrl();   // price service
    static void setCurrentServiceUrl(const QString &url);
    static QString currentDomainUrl();    // web site
    static void setCurrentDomainUrl(const QString &url);
    // The DApp directory does not follow the network.
    static QString dappServiceUrl();

    static qint64 nativeTokenId();        // token id of TOVC on the current network
    static void setNativeTokenId(qint64 id);
    static qint64 selectedWalletId();
    static void setSelectedWalletId(qint64 id);

    // The default group's name in each supported language: a group with one
    // of these names is a default group.
    static const QStringList &defaultGroupNameList();

    // Tells listeners that the wallets or their selection changed.
    static void sendWalletSelectRefreshNotice();

    // The name of a new wallet's default group: by the stored language, or
    // for "follow the device" by the current locale's country.
    static QString getDefaultGroupName();
    // The display name of a local send record's kind, as the signing areas
    // registered it (RecordKinds); "transfer" for a kind nobody did.
    static QString getTxName(qint64 kind);
};
