/*
 * Works out whether a transfer row was sent or received by comparing its sender with the current
 * wallet.
 */
#include "net/models/get_tx_list_content.h"

#include "net/current_wallet.h"

GetTxListContent GetTxListContent::fromFields(GetTxListContent row)
{
    row.afterRead();
    return row;
}

qint64 GetTxListContent::initTxDetailType(const std::optional<QString> &fromAddress)
{
    return fromAddress && *fromAddress == CurrentWallet::address() ? Sent : Received;
}
