/*
 * Turns doubles into text and back. The formatters split off non-finite values first, then write
 * digits with std::to_chars or JsonEncoder. formatNum() cuts the text of shortestFixed(), so it
 * works on the shortest decimal digits and not on the longer binary expansion.
 */
#include "app/number_text.h"

#include "core/json/json_encoder.h"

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
    return JsonEncoder::formatReal(value);
}

QString shortestFixed(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // The largest double takes 309 digits here and 5e-324 takes 326 characters, so both fit.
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
    // With at most 60 decimals the longest result is a sign, 309 digits, a point and 60 digits:
    // 371 characters, within the buffer.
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
    // The whole text must be used up: "1.5x" stops at the x and is refused, leaving *value
    // untouched.
    if (result.ec != std::errc() || result.ptr != latin.constData() + latin.size() || latin.isEmpty())
        return false;
    *value = parsed;
    return true;
}

QString formatNum(int decimals, double value)
{
    if (!std::isfinite(value))
        return noValueText();
    decimals = std::max(decimals, 0);
    QString text = shortestFixed(value);
    const qsizetype point = text.lastIndexOf(u'.');
    // For 1.5 and 4 decimals, have is 1 and three zeros make "1.5000".
    const qsizetype have = text.size() - point - 1;
    if (have < decimals)
        text += QString(decimals - have, u'0');
    return decimals == 0 ? text.left(point) : text.left(point + 1 + decimals);
}

QString formatNumDetail(const QString &text)
{
    if (!text.contains(u'.'))
        return text;
    QString result = text;
    // The point stops the loop, so zeros of the integer part survive: "100.00" shrinks to "100."
    // and ends as "100.0".
    while (result.endsWith(u'0'))
        result.chop(1);
    if (result.endsWith(u'.'))
        result += u'0';
    return result;
}

}
