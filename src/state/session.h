#pragma once

#include "app/currency_select_entity.h"
#include "store/entities/create_wallet_entity.h"
#include "store/entities/instance_list_entity.h"

#include <QObject>
#include <QString>

// The wallet, chain instance and network the screens work with, with change
// signals: pages bind to the properties (controller.session.walletName),
// controllers connect to the signals to reload after a switch. The wallet
// and the instance start as blank records and are replaced, never cleared.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 walletId READ walletId NOTIFY walletChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY walletChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress NOTIFY walletChanged)
    Q_PROPERTY(bool watchOnly READ isWatchOnly NOTIFY walletChanged)
    Q_PROPERTY(qint64 instanceId READ instanceId NOTIFY instanceChanged)
    Q_PROPERTY(QString instanceSymbol READ instanceSymbol NOTIFY instanceChanged)
    Q_PROPERTY(QString network READ network NOTIFY networkChanged)
    Q_PROPERTY(bool balancesHidden READ balancesHidden NOTIFY balancesHiddenChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY currencyChanged)

public:
    explicit Session(QObject *parent = nullptr);

    // The application's session (made at first use, lives for the process).
    static Session *instance();

    const CreateWalletEntity &wallet() const { return m_wallet; }
    void setWallet(const CreateWalletEntity &wallet);
    const InstanceListEntity &instanceRecord() const { return m_instance; }
    void setInstance(const InstanceListEntity &instance);
    QString network() const { return m_network; }
    void setNetwork(const QString &network);
    // The home's eye: balances are hidden on every screen that shows them.
    // Never stored, so every start shows them.
    bool balancesHidden() const { return m_balancesHidden; }
    void setBalancesHidden(bool hidden);
    // The fiat currency lives in the settings store; choosing one stores
    // it and tells every screen that shows fiat values. False (nothing
    // changed) when the store refused it.
    CurrencySelectEntity currency() const;
    bool chooseCurrency(const CurrencySelectEntity &currency);
    QString currencyName() const { return currency().currencyName; }
    // "$" when the stored choice has none.
    QString currencySymbol() const;

    // The home page empties its list before its next reload: the network
    // was reloaded, or the browser picked another wallet.
    bool clearHomeOnShow() const { return m_clearHomeOnShow; }
    void setClearHomeOnShow(bool clear) { m_clearHomeOnShow = clear; }
    // The vote page's expected capacity, kept until the next network reload.
    QString expectedCapacityCache() const { return m_expectedCapacityCache; }
    void setExpectedCapacityCache(const QString &text) { m_expectedCapacityCache = text; }
    // The wallet switcher was a sheet when the user left it to add a wallet:
    // once the new wallet is in, the main page opens the sheet again rather
    // than the switcher's page.
    bool reopenWalletSelectSheet() const { return m_reopenWalletSelectSheet; }
    void setReopenWalletSelectSheet(bool reopen) { m_reopenWalletSelectSheet = reopen; }
    // Making or restoring a wallet started at the first-run choice: the
    // flow ends on the success page rather than the main page. Only the
    // choice's rows write it; it keeps the last choice's value.
    bool isFromGuide() const { return m_isFromGuide; }
    void setIsFromGuide(bool fromGuide) { m_isFromGuide = fromGuide; }
    // A payment of the wallet went out (or may have), by its hash: whatever
    // page it was made from, the screens showing its balances read them
    // again once the chain has settled it.
    void tellBalancesMoved(const QString &walletAddress, const QString &hash)
    {
        emit balancesMoved(walletAddress, hash);
    }

    qint64 walletId() const { return m_wallet.id; }
    QString walletName() const { return m_wallet.name; }
    QString walletAddress() const { return m_wallet.walletAddress; }
    bool isWatchOnly() const { return m_wallet.walletType == 0; }
    qint64 instanceId() const { return m_instance.instanceId; }
    QString instanceSymbol() const { return m_instance.symbol; }

signals:
    void walletChanged();
    void instanceChanged();
    void networkChanged();
    void balancesHiddenChanged();
    void currencyChanged();
    void balancesMoved(const QString &walletAddress, const QString &hash);

private:
    CreateWalletEntity m_wallet;
    InstanceListEntity m_instance;
    QString m_network;
    bool m_balancesHidden = false;
    bool m_clearHomeOnShow = false;
    QString m_expectedCapacityCache;
    bool m_reopenWalletSelectSheet = false;
    bool m_isFromGuide = false;
};
