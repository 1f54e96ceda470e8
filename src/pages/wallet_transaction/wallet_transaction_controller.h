#pragma once

#include "net/models/get_tx_list_content.h"
#include "pages/wallet_transaction/transfer_tab_state.h"
#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

#include <array>

class PendingPolling;

// "/walletTransaction": one token's transfers in four tabs (all, sent,
// received, failed) paged from the explorer, with a freshly sent transfer
// as a pending row on top of "all", followed until the explorer settles it
// or 60 s pass.
class WalletTransactionController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString tokenImg READ tokenImg CONSTANT)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY headerChanged)
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY headerChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY headerChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)

public:
    static constexpr int kTabs = 4;   // the explorer's tab codes: 0 all, 1 sent, 2 received, 3 failed

    WalletTransactionController();
    ~WalletTransactionController() override;

    QString symbol() const { return m_symbol; }
    QString tokenImg() const { return m_tokenImg; }
    QString balanceText() const { return m_balanceText; }
    QString fiatText() const { return m_fiatText; }
    QString currencySymbol() const;
    QStringList tabTitles() const;
    QList<qint64> pageNums() const { return {m_pageNums.begin(), m_pageNums.end()}; }
    bool isPolling() const;

    // A tab's transfers and its paging (null past the last tab).
    Q_INVOKABLE ListTabState *list(int tab) const { return transfers(tab); }
    TransferTabState *transfers(int tab) const;
    RecordListModel<GetTxListContent> &rows(int tab) const { return m_lists.at(std::size_t(tab))->rows(); }

    Q_INVOKABLE void refreshData(int tab = 0);
    Q_INVOKABLE void loadData(int tab);
    Q_INVOKABLE void openDetail(int tab, int row);
    Q_INVOKABLE void sendAction();
    Q_INVOKABLE void receiveAction();
    Q_INVOKABLE void recordsAction();

    // Puts the transfer being followed on top of "all" and follows it.
    void handleConfirmData();

signals:
    void headerChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    void initData(int tab);
    void loadHeaderBalance();
    void showPending();
    void settled(const GetTxListContent &record);
    void gaveUp();
    bool topIsFollowed() const;
    qint64 listInstance() const;
    QString walletAddress() const;

    QString m_symbol;
    QString m_tokenImg;
    QString m_tokenIdText;
    std::optional<qint64> m_tokenId;
    QString m_balanceText = QStringLiteral("0.0000");
    QString m_fiatText = QStringLiteral("0.00");
    bool m_fromWalletMainPage = false;
    bool m_fromWalletCrossPage = false;
    qint64 m_instanceId = 0;
    GetTxListContent m_confirming;
    QString m_followedHash;   // the pending row on top of "all", while followed

    std::array<std::unique_ptr<TransferTabState>, kTabs> m_lists;
    std::array<qint64, kTabs> m_pageNums{1, 1, 1, 1};
    PendingPolling *m_polling = nullptr;
};
