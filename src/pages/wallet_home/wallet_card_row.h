#pragma once

#include "net/json_record.h"

// One wallet card of the switcher: the stored wallet's shown fields and its
// native-coin balance, filled in memory (never stored). `known` is false
// until a balance answer named the wallet: its texts are "--" then, never 0.
struct WalletCardRow
{
    qint64 id = 0;
    QString name;            // with " [watch wallet]" for a watch-only wallet
    QString walletAddress;
    qint64 walletType = 1;
    QString groupName;
    double totalAsset = 0.0;
    double totalPrice = 0.0;
    bool known = false;
    QString amountText;      // 4-decimal asset text, or "--"
    QString priceText;       // 2-decimal price text, or "--"

    static constexpr auto jsonFields()
    {
        using E = WalletCardRow;
        return std::make_tuple(field("id", &E::id), field("name", &E::name), field("walletAddress", &E::walletAddress),
                               field("walletType", &E::walletType), field("groupName", &E::groupName),
                               field("totalAsset", &E::totalAsset), field("totalPrice", &E::totalPrice),
                               field("known", &E::known), field("amountText", &E::amountText),
                               field("priceText", &E::priceText));
    }
};
