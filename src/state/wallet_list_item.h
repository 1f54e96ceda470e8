#pragma once

#include "net/json_record.h"

#include <QString>
#include <QVariantMap>

// One token row of a wallet in one chain instance: what the wallet home
// lists and the transfer list is opened with (as the route argument
// "model", in the map form below).
struct WalletListItem
{
    qint64 instanceId = 0;   // the stored instance whose symbol is the token's; 0 when none
    QString tokenId;
    QString tokenImg;        // asset path of the token's icon
    QString symbol;
    QString tokenBalance;    // 4-decimal asset text
    double price = 0.0;      // the balance's fiat value in the chosen currency
    bool priceKnown = true;  // false when the prices could not be fetched: the value is unknown, not 0

    static constexpr auto jsonFields()
    {
        using E = WalletListItem;
        return std::make_tuple(field("instanceId", &E::instanceId), field("tokenId", &E::tokenId),
                               field("tokenImg", &E::tokenImg), field("symbol", &E::symbol),
                               field("tokenBalance", &E::tokenBalance), field("price", &E::price),
                               field("priceKnown", &E::priceKnown));
    }

    // The icon of a token by its exact name; one common icon for the rest.
    static QString tokenImgFor(const QString &symbol);

    QVariantMap toVariantMap() const;
    static WalletListItem fromVariantMap(const QVariantMap &map);
};
