#pragma once

#include "net/json_record.h"

// One wallet card of the switcher: the stored wallet's shown fields and its
// native-coin balance, filled in memory (never stored). `known` is false
// until a balance answer named the wallet: its texts are "--" then, never 0.
// A view reads the roles, what the card shows.
struct WalletCardRow
{
    qint64 id = 0;
    QString name;            // with " [watch wallet]" for a watch-only wallet
    QString walletAddress;
    QString shownAddress;    // "" while an imported wallet's address is unproven
    qint64 walletType = 1;
    QString groupName;
    double totalAsset = 0.0;
    double totalPrice = 0.0;
    bool known = false;
    QString amountText;      // 4-decimal asset text, or "--"
    QString priceText;       // 2-decimal price text, or "--"

    static constexpr auto roles()
    {
        using E = WalletCardRow;
        return std::make_tuple(field("walletId", &E::id), field("nameText", &E::name),
                               field("walletAddress", &E::walletAddress), field("shownAddress", &E::shownAddress),
                               field("walletType", &E::walletType),
                               field("amountText", &E::amountText), field("priceText", &E::priceText));
    }
};
