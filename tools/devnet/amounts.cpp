/*
 * Converts between signed 64-bit base units, decimal text and JSON values. The readers answer bad
 * input with nullopt, and wholeNumber and unitsOfCoins both leave digit parsing to parseUnits;
 * coins alone goes through a double, so large amounts can lose their last digits there.
 */
#include "amounts.h"

#include <charconv>
#include <limits>

namespace Amounts {

std::string coinText(std::int64_t units)
{
    const bool negative = units < 0;
    // Negating the smallest 64-bit value would overflow, so 1 is added first and given back after
    // the cast: -5 becomes 4, then 5.
    const std::uint64_t magnitude = negative ? std::uint64_t(-(units + 1)) + 1 : std::uint64_t(units);
    std::string text = std::to_string(magnitude / unitsPerCoin);
    std::string fraction = std::to_string(magnitude % unitsPerCoin);
    // Restores the zeros to_string drops: 1000000001 leaves remainder 1, padded to "000000001".
    fraction.insert(0, 9 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    return negative ? '-' + text : text;
}

double coins(std::int64_t units)
{
    return double(units) / double(unitsPerCoin);
}

std::optional<std::int64_t> parseUnits(const std::string &digits)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x" and "1.5".
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> wholeNumber(const nlohmann::ordered_json &value)
{
    if (value.is_number_unsigned()) {
        const auto magnitude = value.get<std::uint64_t>();
        if (magnitude > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return std::int64_t(magnitude);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return parseUnits(value.get<std::string>());
    return std::nullopt;
}

std::optional<std::int64_t> unitsOfCoins(const std::string &text)
{
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 9 || (point != std::string::npos && fraction.empty()))
        return std::nullopt;
    fraction.append(9 - fraction.size(), '0');
    const auto coins = parseUnits(whole);
    const auto part = parseUnits(fraction);
    // "-0" parses as 0, so the sign is also sought in the text. The last test bounds the result
    // before multiplying: with part 854775807, coins may reach 9223372036.
    if (!coins || !part || *coins < 0 || whole.front() == '-' || fraction.front() == '-'
        || *coins > (std::numeric_limits<std::int64_t>::max() - *part) / unitsPerCoin)
        return std::nullopt;
    return *coins * unitsPerCoin + *part;
}

}
