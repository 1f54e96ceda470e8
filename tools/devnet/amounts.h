#pragma once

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
}
