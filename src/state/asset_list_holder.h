#pragma once

#include "state/wallet_list_item.h"

#include <QList>
#include <QtPlugin>

// A screen whose result points into token rows of its own (the
// cross-instance transfer's pending row names the instance of the token it
// moved): its opener finds the row there when the result comes. A closed
// screen's result is handed over before its controller closes, so the rows
// are still there to read.
class AssetListHolder
{
public:
    virtual const QList<WalletListItem> &assetList() const = 0;

protected:
    ~AssetListHolder() = default;
};

Q_DECLARE_INTERFACE(AssetListHolder, "org.corvid.AssetListHolder")
