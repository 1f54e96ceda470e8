#pragma once

#include "flows/transfer_list_args.h"
#include "net/models/get_tx_list_content.h"
#include "state/wallet_list_item.h"

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <optional>

// What a screen that sent a transfer closes with for its opener: the pending
// row, the screen's own token row of the coins that left and the instance
// whose transfer list follows it. The opener needs nothing else of the
// screen.
struct SentTransfer
{
    GetTxListContent pending;
    std::optional<WalletListItem> asset;   // none when the screen held no row of that instance
    qint64 listInstance = 0;

    // The row of assetInstance among rows (the first), with the pending row.
    static SentTransfer of(const GetTxListContent &pending, const QList<WalletListItem> &rows, qint64 assetInstance,
                           qint64 listInstance);
    // The value a sending screen closes with: a pending row becomes a
    // SentTransfer made by `make`; anything else (nothing) is left as it is.
    template<typename Make>
    static QVariant closingValue(const QVariant &closedWith, Make make)
    {
        if (closedWith.metaType() != QMetaType::fromType<GetTxListContent>())
            return closedWith;
        return QVariant::fromValue(make(closedWith.value<GetTxListContent>()));
    }

    // The transfer list following it (needs the asset row).
    TransferListArgs listArgs() const;
};

Q_DECLARE_METATYPE(SentTransfer)
