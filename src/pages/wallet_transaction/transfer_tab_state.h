#pragma once

#include "net/models/get_tx_list_content.h"
#include "pages/wallet_transaction/transfer_row.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One tab of the transfer list: its transfers (TransferRow roles), whether
// its first page has come and whether the explorer has more pages.
class TransferTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by WalletTransactionController")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY pagesChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagesChanged)

public:
    // `walletAddress` gives the wallet whose list it is when a row is read.
    TransferTabState(int tab, std::function<QString()> walletAddress, QObject *parent);

    RecordListModel<GetTxListContent> &rows() { return m_rows; }
    QAbstractItemModel *rowModel() { return &m_rows; }
    bool isLoaded() const { return m_loaded; }
    bool hasMore() const { return m_hasMore; }
    // A page came: the first page has loaded, and there are more or not.
    void pageLoaded(bool hasMore);

signals:
    void pagesChanged();

private:
    RecordListModel<GetTxListContent> m_rows;
    bool m_loaded = false;
    bool m_hasMore = false;
};
