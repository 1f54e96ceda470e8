/*
 * Packs a sent transfer with its token row, then turns the two into arguments for the transfer
 * list.
 */
#include "flows/sent_transfer.h"

#include <algorithm>

SentTransfer SentTransfer::of(const GetTxListContent &pending, const QList<WalletListItem> &rows, qint64 assetInstance,
                              qint64 listInstance)
{
    SentTransfer sent{pending, std::nullopt, listInstance};
    const auto asset = std::find_if(rows.cbegin(), rows.cend(), [assetInstance](const WalletListItem &item) {
        return item.instanceId == assetInstance;
    });
    if (asset != rows.cend())
        sent.asset = *asset;
    return sent;
}

TransferListArgs SentTransfer::listArgs() const
{
    TransferListArgs args;
    // Without an asset the list would get a default row, which is why openThenShowList checks
    // asset before it calls this.
    args.model = asset.value_or(WalletListItem());
    args.confirming = pending;
    args.fromWalletMainPage = true;
    args.fromWalletCrossPage = true;
    args.listInstance = listInstance;
    return args;
}
