#pragma once

#include "net/models/get_used_token_balance_detail_entity.h"
#include "pages/wallet_home/wallet_group_cards.h"
#include "screens/page_controller.h"
#include "store/entities/create_wallet_entity.h"
#include "store/entities/wallet_group_entity.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

// The wallet switcher: the stored wallets by group, one tab per group, each
// with its native-coin balance and fiat value. Switch mode (the sheet of the
// wallet home and the browser) makes a tapped wallet current; settings mode
// (the page "/walletSelect") opens a tapped wallet's management page. One
// controller, made with the main page, serves both; each screen reloads it
// as it opens.
class WalletSelectController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(bool isFromMine READ isFromMine WRITE setIsFromMine NOTIFY isFromMineChanged)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY groupsChanged)
    Q_PROPERTY(double currentWalletId READ currentWalletId NOTIFY groupsChanged)
    // The cards of each tab (WalletGroupCards), made anew by every load.
    Q_PROPERTY(QVariantList groupCards READ groupCards NOTIFY groupsChanged)

public:
    // The card's height in design units (the scroll offset per card).
    static constexpr int CardExtent = 132;

    enum MenuAction { CreateWallet = 0, GroupManagement = 1, WalletReport = 2, WalletMigration = 3, BatchCreate = 4 };
    Q_ENUM(MenuAction)

    explicit WalletSelectController(QObject *parent = nullptr);

    bool isFromMine() const { return m_isFromMine; }
    void setIsFromMine(bool fromMine);
    int selectIndex() const { return m_selectIndex; }
    QStringList groupNames() const { return m_groupNames; }
    // The glowing card's wallet (switch mode); -1 in settings mode.
    double currentWalletId() const;
    const QList<QList<CreateWalletEntity>> &groupWallets() const { return m_groupWallets; }

    // The cards of a tab, with the card shown first (null past the last tab).
    Q_INVOKABLE WalletGroupCards *walletsOf(int tab) const;
    QVariantList groupCards() const;
    const QList<WalletCardRow> &cardsOf(int tab) const;

    // Opens switch mode: reloads, then the page shows the sheet.
    Q_INVOKABLE void prepareSheet();
    // Groups, wallets, first positions and the selected tab's balances.
    Q_INVOKABLE void initGroupWalletInfo();
    Q_INVOKABLE void updateSelectIndex(int index);
    // A tapped card: switch mode makes its wallet current, settings mode
    // opens its management page.
    Q_INVOKABLE void tapWallet(int tab, int row);
    // Makes the wallet current and announces it: walletSelectWebView (its
    // address), walletPageShow, queryWalletName; then closes the sheet.
    void selectedWallet(const CreateWalletEntity &wallet);
    // Switch mode's add icon: the creation choice, reloading when it made a wallet.
    Q_INVOKABLE void addWallet();
    // The settings menu's entries in MenuAction order, in the language in effect.
    Q_INVOKABLE QStringList menuTexts() const;
    Q_INVOKABLE void menuAction(int action);

signals:
    void isFromMineChanged();
    void selectIndexChanged();
    void groupsChanged();
    // The sheet closes (switch mode).
    void closeSheetRequested();

protected:
    void onInit() override;

private:
    bool balancesHidden() const;
    void handleTabControllerChange(int checkIndex);
    void applyBalances(int tab, const GetUsedTokenBalanceDetailEntity &answer);
    void setSelectIndex(int index);
    static WalletCardRow cardOf(const CreateWalletEntity &wallet);

    bool m_isFromMine = false;
    bool m_isFirstLoad = true;
    int m_selectIndex = 0;
    QStringList m_groupNames;
    QList<WalletGroupEntity> m_groups;
    QList<QList<CreateWalletEntity>> m_groupWallets;
    std::vector<std::unique_ptr<WalletGroupCards>> m_cards;
};
