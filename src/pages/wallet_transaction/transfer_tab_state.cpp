#include "pages/wallet_transaction/transfer_tab_state.h"

// The base keeps only the model's address; the model is made just after it.
TransferTabState::TransferTabState(int tab, std::function<QString()> walletAddress, QObject *parent)
    : ListTabState(&m_rows, parent)
    , m_rows([tab, walletAddress = std::move(walletAddress)](const GetTxListContent &transfer) {
        return TransferRow::of(transfer, tab, walletAddress());
    })
{
}

void TransferTabState::pageLoaded(bool hasMore)
{
    finishLoad(true);
    setHasMore(hasMore);
}
