#pragma once

#include "net/models/get_used_token_balance_detail_entity.h"
#include "net/models/wallet_instance_price_entity.h"
#include "pages/wallet_home/asset_row.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "state/wallet_list_item.h"
#include "store/entities/create_wallet_entity.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PaymentFollower;

// The wallet tab of the main page: the current wallet, its total in the
// chosen fiat currency and one row per token it holds in the current chain
// instance. Every reload also refreshes the process-wide price list the
// other screens value balances with.
//
// A reload takes a ticket: the answers of a reload that a newer one has
// overtaken (another wallet, another instance) are dropped, so one wallet's
// balances never show under another. A price or balance fetch that failed
// leaves its values unknown ("--"), never 0.
//
// A payment of the shown wallet, from whatever page, is followed from when
// the home is on top again until the chain settles it (or an hour passes),
// and the balances are read then, and each minute before: whenever the user
// comes back, the home comes to show what the chain holds without the user
// acting.
class WalletHomeController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(bool isSensitive READ isSensitive NOTIFY isSensitiveChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY walletChanged)
    Q_PROPERTY(QString walletAddress READ walletAddress NOTIFY walletChanged)
    Q_PROPERTY(QString shortAddress READ shortAddress NOTIFY walletChanged)
    Q_PROPERTY(bool addressShown READ addressShown NOTIFY walletChanged)
    Q_PROPERTY(QString currentSymbol READ currentSymbol NOTIFY currentSymbolChanged)
    Q_PROPERTY(QObject *assetList READ assetList CONSTANT)
    Q_PROPERTY(int assetCount READ assetCount NOTIFY assetCountChanged)
    Q_PROPERTY(double totalValue READ totalValue NOTIFY totalChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalChanged)
    Q_PROPERTY(bool balancesKnown READ balancesKnown NOTIFY totalChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(double headerOpacity READ headerOpacity NOTIFY headerOpacityChanged)
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)

public:
    explicit WalletHomeController(QObject *parent = nullptr);

    // The balances are hidden (the session's, so the switcher hides them too).
    bool isSensitive() const;
    // The name, with " [watch wallet]" for a watch-only wallet.
    QString walletName() const;
    QString walletAddress() const { return m_wallet.walletAddress; }
    // The address cut in the middle; "" while an imported wallet's is unproven.
    QString shortAddress() const;
    bool addressShown() const { return m_wallet.addressProven(); }
    const CreateWalletEntity &currentWallet() const { return m_wallet; }
    QString currentSymbol() const { return m_currentSymbol; }
    // The token rows (AssetRow roles).
    QObject *assetList() { return &m_assets; }
    const RecordListModel<WalletListItem> &assetRows() const { return m_assets; }
    const QList<WalletListItem> &assets() const { return m_assets.records(); }
    int assetCount() const { return m_assets.count(); }
    double totalValue() const { return m_totalValue; }
    // Currency symbol and the total with two decimals; "--" while unknown.
    QString totalText() const;
    bool balancesKnown() const { return m_balancesKnown; }
    bool isLoaded() const { return m_isLoaded; }
    double headerOpacity() const { return m_headerOpacity; }
    int tabIndex() const { return m_tabIndex; }

    // The fiat value of a balance of the token: the first price row of its
    // name, in the chosen currency; 0 when no row names it.
    static double getPrice(const QList<InstancePriceDatum> &prices, const QString &tokenName, double balance);

    // Reload: the current instance and wallet from the store, the prices,
    // then (not waited for) the balances.
    Q_INVOKABLE void initCurrentWalletInfo();
    Q_INVOKABLE void refreshDataAction() { initCurrentWalletInfo(); }
    Q_INVOKABLE void changeSensitive();
    Q_INVOKABLE void updateSelectIndex(int index);
    // The page's outer scroll offset and the pinned bar's height.
    Q_INVOKABLE void handleScroll(double offset, double barHeight);

    Q_INVOKABLE void copyName() const;
    Q_INVOKABLE void copyAddress() const;
    // The unlock that proves an imported wallet's address (AddressUnlock).
    Q_INVOKABLE void unlockAddress();
    Q_INVOKABLE void openWalletSelect();
    Q_INVOKABLE void openNodeSearch();
    Q_INVOKABLE void openCoinSearch();
    // The scanner; a scanned address opens the send page with it.
    Q_INVOKABLE void openScan();
    Q_INVOKABLE void openManage();
    Q_INVOKABLE void send();
    // The send page with the receiver filled in.
    void sendTo(const QString &address);
    Q_INVOKABLE void receive();
    Q_INVOKABLE void crossInstance();
    Q_INVOKABLE void share();
    // The chain features: voting, full nodes, locks, token deployment and more.
    Q_INVOKABLE void openDiscover();
    Q_INVOKABLE void openAsset(int row);

    // What the send screen closed with: its pending transfer row opens the
    // native coin's transfer list; nothing reloads.
    void afterSend(const QVariant &pending);

signals:
    void isSensitiveChanged();
    void walletChanged();
    void currentSymbolChanged();
    void totalChanged();
    void isLoadedChanged();
    void headerOpacityChanged();
    void tabIndexChanged();
    void assetCountChanged();
    // A reload's balances are in (or it ended): the pull-down indicator stops.
    void refreshFinished();
    // The page shows the wallet switcher sheet.
    void walletSelectSheetRequested();

protected:
    void onInit() override;
    void onClose() override;

private:
    enum Lane { ReloadLane = 1 };
    void initNetData(const Ticket &ticket, const QString &address, qint64 instanceId);
    void applyBalances(const GetUsedTokenBalanceDetailEntity &answer);
    void clearRows();
    void setLoaded(bool loaded);
    void openThenReload(const QString &route, const QVariantMap &arguments = {});
    bool isOnTop() const;
    void followOnTop();

    CreateWalletEntity m_wallet;
    QString m_currentSymbol = QStringLiteral("TOVC");
    WalletInstancePriceEntity m_priceEntity;
    // The balances the rows show, kept to value them again in another currency.
    GetUsedTokenBalanceDetailEntity m_balances;
    RecordListModel<WalletListItem> m_assets;   // shown as AssetRow
    double m_totalValue = 0.0;
    bool m_isLoaded = false;
    bool m_pricesKnown = true;
    bool m_balancesKnown = true;
    double m_headerOpacity = 0.0;
    int m_tabIndex = 0;
    // How deep the stack is when the home's route is on top, and the
    // payments made since that wait for it to be on top to be followed.
    qsizetype m_ownDepth = 0;
    QStringList m_unfollowed;
    PaymentFollower *m_follower = nullptr;   // the payments not settled yet
};
