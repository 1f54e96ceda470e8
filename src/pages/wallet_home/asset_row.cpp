/*
 * Turns a token item into display texts. Hiding is tested first, so a hidden row looks the same
 * whether or not its balance is known.
 */
#include "pages/wallet_home/asset_row.h"

#include "app/double_extension.h"
#include "ui/common_utils.h"

AssetRow AssetRow::of(const WalletListItem &item, bool hidden, bool balancesKnown, const QString &currencySymbol)
{
    AssetRow row;
    row.iconPath = item.tokenImg;
    row.symbolText = item.symbol;
    if (hidden) {
        row.balanceText = row.fiatText = QString::fromLatin1(HiddenText);
        return row;
    }
    row.balanceText = balancesKnown ? item.tokenBalance : CommonUtils::noValueText();
    // The value needs a known price as well, so a balance can stand beside "--".
    row.fiatText = balancesKnown && item.priceKnown ? currencySymbol + DoubleExtension::toPrice(item.price)
                                                    : CommonUtils::noValueText();
    return row;
}
