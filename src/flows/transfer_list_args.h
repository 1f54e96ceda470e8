#pragma once

#include "net/models/get_tx_list_content.h"
#include "state/wallet_list_item.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <optional>

// What the transfer list "/walletTransaction" is opened with: the token row
// it lists, the pending transfer it follows, and where it was opened from.
// The screens that open it and the list itself go through this value, never
// through the map.
struct TransferListArgs
{
    static inline const QString Route = QStringLiteral("/walletTransaction");

    WalletListItem model = {};
    // A transfer just sent, followed until it settles.
    std::optional<GetTxListContent> confirming = std::nullopt;
    bool fromWalletMainPage = false;
    // Opened after a transfer to another instance (or a deployment): the
    // list shows listInstance, not the session's instance.
    bool fromWalletCrossPage = false;
    qint64 listInstance = 0;

    QVariantMap toArgs() const;
    // A map without "model" gives an empty row; its balance reads "0.0000"
    // when the map names none.
    static TransferListArgs fromArgs(const QVariantMap &arguments);
};

Q_DECLARE_METATYPE(TransferListArgs)
