#include "app/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace NumberText {

namespace {

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
}

}

QString realText(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Shortest round-trip digits, then laid out by the decimal exponent.
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer.data(), result.ptr);
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, ePos);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(text.substr(ePos + 1));
    const int k = int(digits.size());
    const int n = exponent + 1;   // position of the point relative to the digits

    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(size_t(n - k), '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, size_t(n)) + "." + digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out.assign("0.").append(size_t(-n), '0').append(digits);
    } else {
        const int e = n - 1;
        out = digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        out += (e < 0 ? "e-" : "e+") + std::to_string(std::abs(e));
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString shortestFixed(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::clamp(decimals, 0, 60);
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

bool parse(const QString &text, double *value)
{
    const QByteArray latin = text.toLatin1();
    double parsed = 0;
    const auto result = std::from_chars(latin.constData(), latin.constData() + latin.size(), parsed);
    if (result.ec != std::errc() || result.ptr != latin.constData() + latin.size() || latin.isEmpty())
        return false;
    *value = parsed;
    return true;
}

}
