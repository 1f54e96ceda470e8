/*
 * Shows transfers as the rows TransferRow::of builds, asking for the wallet address anew at each
 * row, and signals paging only on the first page or a changed hasMore.
 */
#include "pages/wallet_transaction/transfer_list_model.h"

TransferListModel::TransferListModel(int tab, std::function<QString()> walletAddress, QObject *parent)
    : RecordListModel<GetTxListContent>(
          [tab, walletAddress = std::move(walletAddress)](const GetTxListContent &transfer) {
              return TransferRow::of(transfer, tab, walletAddress());
          },
          parent)
{
}

void TransferListModel::pageLoaded(bool hasMore)
{
    if (m_loaded && m_hasMore == hasMore)
        return;
    m_loaded = true;
    m_hasMore = hasMore;
    emit pagesChanged();
}
