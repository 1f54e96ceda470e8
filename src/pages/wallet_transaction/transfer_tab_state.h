#pragma once

#include "kit/list_tab_state.h"
#include "net/models/get_tx_list_content.h"
#include "pages/wallet_transaction/transfer_row.h"
#include "state/record_list_model.h"

#include <functional>

// One tab of the transfer list: its transfers (TransferRow roles), whether
// its first page has come and whether the explorer has more pages.
class TransferTabState : public ListTabState
{
    Q_OBJECT

public:
    // `walletAddress` gives the wallet whose list it is when a row is read.
    TransferTabState(int tab, std::function<QString()> walletAddress, QObject *parent);

    RecordListModel<GetTxListContent> &rows() { return m_rows; }
    // A page came: the first page has loaded, and there are more or not.
    void pageLoaded(bool hasMore);

private:
    RecordListModel<GetTxListContent> m_rows;
};
