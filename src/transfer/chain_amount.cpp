/*
 * Turns service texts into exact coin amounts and coins into screen texts; a text that fails a
 * check becomes no value, which both formatters show as the no-value text.
 */
#include "transfer/chain_amount.h"

#include "app/double_extension.h"
#include "app/number_text.h"
#include "transfer/typed_amount.h"

namespace ChainAmount {

std::optional<Decimal> read(const std::optional<QString> &text)
{
    if (!text)
        return Decimal(0);
    const auto coins = Decimal::parse(text->trimmed());
    // The last test converts to base units, which must fit a signed 64-bit integer.
    if (!coins || coins->isNegative() || coins->scale() > TypedAmount::kDecimals
        || !TypedAmount::unitsOf(*coins).toInt64())
        return std::nullopt;
    return coins;
}

QString assetText(const std::optional<Decimal> &coins)
{
    // Doubles serve the display only; read() hands on the exact Decimal.
    return coins ? DoubleExtension::toAsset(coins->toDouble()) : NumberText::noValueText();
}

QString fiatText(const std::optional<Decimal> &coins, double pricePerCoin)
{
    return coins ? DoubleExtension::toPrice(coins->toDouble() * pricePerCoin) : NumberText::noValueText();
}

}
