#include "pages/wallet_transaction/transfer_tab_state.h"

TransferTabState::TransferTabState(int tab, std::function<QString()> walletAddress, QObject *parent)
    : QObject(parent)
    , m_rows([tab, walletAddress = std::move(walletAddress)](const GetTxListContent &transfer) {
        return TransferRow::of(transfer, tab, walletAddress());
    })
{
}

void TransferTabState::pageLoaded(bool hasMore)
{
    if (m_loaded && m_hasMore == hasMore)
        return;
    m_loaded = true;
    m_hasMore = hasMore;
    emit pagesChanged();
}
