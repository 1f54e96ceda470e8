#pragma once

#include "net/json_record.h"
#include "state/wallet_list_item.h"

#include <QString>

// One token row of the wallet home as it is shown: icon, symbol, balance
// and fiat value, or the hidden texts while the eye is closed.
struct AssetRow
{
    // The balance and fiat texts while balances are hidden.
    static constexpr auto HiddenText = "*****";

    QString iconPath;
    QString symbolText;
    QString balanceText;   // 4-decimal asset text; "--" while the balances are unknown
    QString fiatText;      // currency symbol and 2 decimals; "--" while unknown

    static constexpr auto roles()
    {
        using R = AssetRow;
        return std::make_tuple(field("iconPath", &R::iconPath), field("symbolText", &R::symbolText),
                               field("balanceText", &R::balanceText), field("fiatText", &R::fiatText));
    }

    // What the home shows of a token: `hidden` while the balances are
    // hidden, `balancesKnown` false when the last balance answer could not
    // be read (the row keeps its token, its values are unknown).
    static AssetRow of(const WalletListItem &item, bool hidden, bool balancesKnown, const QString &currencySymbol);
};
