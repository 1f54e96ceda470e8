/*
 * Converts token rows to and from the route argument's map and picks their icon paths.
 */
#include "state/wallet_list_item.h"

using namespace Qt::StringLiterals;

// The match is case-sensitive: "TOVC" gives assets/images/tovc_icon.png, while "tovc" gives
// other_icon.png.
QString WalletListItem::tokenImgFor(const QString &symbol)
{
    static const QStringList own{u"TOVC"_s, u"DRAV"_s, u"MUVO"_s, u"SOVA"_s, u"NIXO"_s};
    const QString name = own.contains(symbol) ? symbol.toLower() : u"other"_s;
    return u"assets/images/"_s + name + u"_icon.png"_s;
}

QVariantMap WalletListItem::toVariantMap() const
{
    return {{u"instanceId"_s, instanceId}, {u"tokenId"_s, tokenId},       {u"tokenImg"_s, tokenImg},
            {u"symbol"_s, symbol},         {u"tokenBalance"_s, tokenBalance}, {u"price"_s, price},
            {u"priceKnown"_s, priceKnown}};
}

// Missing keys leave zero or empty values, except priceKnown, which falls back to true like the
// member's default. The keys must stay those of toVariantMap().
WalletListItem WalletListItem::fromVariantMap(const QVariantMap &map)
{
    WalletListItem item;
    item.instanceId = map.value(u"instanceId"_s).toLongLong();
    item.tokenId = map.value(u"tokenId"_s).toString();
    item.tokenImg = map.value(u"tokenImg"_s).toString();
    item.symbol = map.value(u"symbol"_s).toString();
    item.tokenBalance = map.value(u"tokenBalance"_s).toString();
    item.price = map.value(u"price"_s).toDouble();
    item.priceKnown = map.value(u"priceKnown"_s, true).toBool();
    return item;
}
