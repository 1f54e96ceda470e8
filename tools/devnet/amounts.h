#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The chain counts in base units of 10^-9 coin.
namespace Amounts {
constexpr std::int64_t unitsPerCoin = 1000000000;

// "12.5" for 12500000000 units; whole numbers without a point ("3").
std::string coinText(std::int64_t units);
double coins(std::int64_t units);
// Reads base units from a JSON-ish decimal text of digits ("1000000000").
std::optional<std::int64_t> parseUnits(const std::string &digits);
// A whole number given as a JSON integer or as decimal digits (amounts
// beyond 2^53 stay exact as text). One rule for both: a fraction is refused
// whether it comes as a number (1.5) or as text ("1.5"), and so is a number
// outside the 64-bit range.
std::optional<std::int64_t> wholeNumber(const nlohmann::ordered_json &value);
// The base units of an amount in coins written as decimal text ("500",
// "500.0", "0.000000001"); nothing for another form, more than nine
// decimals or a value past 64 bits.
std::optional<std::int64_t> unitsOfCoins(const std::string &text);
}
