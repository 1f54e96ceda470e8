#pragma once

#include "core/decimal.h"

#include <QString>

#include <optional>

// An amount in whole coins as a service writes it: a balance, a transfer's
// amount. It is read only as one the chain can hold, whole base units from
// 0 to 2^63 - 1; a decimal comma, words, a sign or more digits than the
// chain counts read as no amount, which a screen shows as unknown, never as
// a number. An absent text counts 0, as the services' rows always have.
namespace ChainAmount {

std::optional<Decimal> read(const std::optional<QString> &text);
// The coins as the screens show a balance (four decimals cut); "--" for none.
QString assetText(const std::optional<Decimal> &coins);
// Their fiat value at a price per coin (two decimals cut); "--" for none.
QString fiatText(const std::optional<Decimal> &coins, double pricePerCoin);

}
