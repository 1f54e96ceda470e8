/*
 * Does exact decimal arithmetic on a big integer and a count of digits after the point. Text is
 * split into parts, checked for length and stripped of outer zeros before a big number is built;
 * doubles enter through the same reader by way of their shortest text. The constructor that takes
 * a scale brings its value to one normal form, with no negative scale and no trailing zeros after
 * the point, and equality relies on that form. Sums and ordering first bring both sides to the
 * larger scale.
 */
#include "core/decimal.h"

#include "core/core_error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Bounds the exponent of parsed text, so that "1e999999999" cannot ask for
// a gigantic power of ten (a double's shortest text needs up to 324).
constexpr int kMaxExponent = 4096;

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A number's text taken apart: sign, digits around the point, exponent.
struct NumberParts
{
    bool negative = false;
    // Views into the text given to split(), which must outlive them.
    QStringView whole;
    QStringView fraction;
    int exponent = 0;
};

std::optional<NumberParts> split(QStringView text)
{
    NumberParts parts;
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QStringView expText = text.mid(e + 1);
        const bool negative = expText.startsWith(u'-');
        if (negative || expText.startsWith(u'+'))
            expText = expText.mid(1);
        // Four digits at most keep toInt() far from overflow; the bound below then refuses 4097 to
        // 9999. A second "e" or sign is still in expText here and fails the digit check.
        if (expText.isEmpty() || expText.size() > 4 || !allDigits(expText))
            return std::nullopt;
        parts.exponent = expText.toInt();
        if (parts.exponent > kMaxExponent)
            return std::nullopt;
        if (negative)
            parts.exponent = -parts.exponent;
        text = text.left(e);
    }
    parts.negative = text.startsWith(u'-');
    if (parts.negative)
        text = text.mid(1);
    const qsizetype point = text.indexOf(u'.');
    parts.whole = point < 0 ? text : text.left(point);
    parts.fraction = point < 0 ? QStringView() : text.mid(point + 1);
    // One side of the point may be empty, so ".5" and "5." pass while "." and "" do not. A second
    // point lands in fraction and is refused as a non-digit.
    if ((parts.whole.isEmpty() && parts.fraction.isEmpty()) || !allDigits(parts.whole)
        || !allDigits(parts.fraction))
        return std::nullopt;
    return parts;
}

}

Decimal::Decimal(qint64 value) : m_unscaled(value)
{
}

Decimal::Decimal(BigInteger unscaled, int scale) : m_unscaled(std::move(unscaled)), m_scale(scale)
{
    // A negative scale stands for zeros before the point: 15 at scale -2 becomes 1500 at scale 0.
    if (m_scale < 0) {
        m_unscaled = m_unscaled * BigInteger::pow10(-m_scale);
        m_scale = 0;
    }
    normalise();
}

std::optional<Decimal> Decimal::parse(const QString &input, ParseError *error)
{
    return read(input, kMaxDigits, error);
}

std::optional<Decimal> Decimal::read(QStringView text, qsizetype maxDigits, ParseError *error)
{
    const auto refuse = [error](ParseError why) -> std::optional<Decimal> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const std::optional<NumberParts> parts = split(text);
    if (!parts)
        return refuse(ParseError::Malformed);

    // Only the significant digits become a big number: zeros around them
    // are counted, never divided away one by one.
    const qsizetype written = parts->whole.size() + parts->fraction.size();
    // Reads whole and fraction as one run of digits, as if the point were not there.
    const auto digitAt = [&](qsizetype i) {
        return i < parts->whole.size() ? parts->whole[i] : parts->fraction[i - parts->whole.size()];
    };
    qsizetype first = 0;
    while (first < written && digitAt(first) == u'0')
        ++first;
    // Leading zeros are padding; zeros after the last significant digit
    // still count, as a typed precision.
    if (written - first > maxDigits)
        return refuse(ParseError::TooManyDigits);
    // Zero in any spelling ("-0", "0.00", "0e5") ends here without a sign or scale. The loop below
    // needs a digit other than 0 to stop at.
    if (first == written) {
        if (error)
            *error = ParseError::None;
        return Decimal(0);
    }
    // For "12.50e1" the run is 1250 and end stops at 3, so the digits are 125 and the power is 2 +
    // 1 - 3 = 0: the value 125.
    qsizetype end = written;
    while (digitAt(end - 1) == u'0')
        --end;
    // value = significant digits x 10^power
    const qsizetype power = parts->whole.size() + parts->exponent - end;
    const qsizetype significant = end - first;
    // Digits before the point plus digits after it, known before any power of ten is built.
    // "1.5e3" has 2 significant digits and power 2, so 4 digits (1500); "1e-9" counts 9 decimals;
    // "1e70" would need 71 and parse() refuses it.
    const qsizetype plainDigits = std::max<qsizetype>(significant + power, 0) + std::max<qsizetype>(-power, 0);
    if (plainDigits > maxDigits)
        return refuse(ParseError::TooManyDigits);

    QString digits;
    digits.reserve(significant + 1);
    if (parts->negative)
        digits.append(u'-');
    for (qsizetype i = first; i < end; ++i)
        digits.append(digitAt(i));
    if (error)
        *error = ParseError::None;
    // The scale is the negated power. A positive power therefore arrives as a negative scale,
    // which the constructor multiplies out.
    return Decimal(*BigInteger::fromString(digits), int(-power));
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw CoreError(QStringLiteral("An amount must be a finite number."));
    char buffer[64];
    // The result may be in exponent form such as "1e+22", which split() accepts, plus sign
    // included.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Any finite double: up to 309 whole digits or 324 decimals.
    return *read(QString::fromLatin1(buffer, qsizetype(result.ptr - buffer)), std::numeric_limits<qsizetype>::max());
}

QString Decimal::toString() const
{
    QString digits = m_unscaled.toString();
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (m_scale > 0) {
        // Pads so that one digit is left before the point: 5 at scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

double Decimal::toDouble() const
{
    // Writing 12.5 as "125e-1" leaves the rounding to from_chars, which rounds once and ignores
    // the locale.
    const QByteArray text = (m_unscaled.toString() + QStringLiteral("e-") + QString::number(m_scale)).toLatin1();
    double value = 0;
    const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the doubles either way: infinity when the whole part is
        // not zero, else zero (the value is left unset in both cases).
        const bool huge = !integerPart().isZero();
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        return isNegative() ? -value : value;
    }
    return value;
}

Decimal Decimal::movePoint(int places) const
{
    // Only the scale changes: 1.5 is 15 at scale 1, and moving by 3 gives scale -2, which the
    // constructor turns into 1500.
    return Decimal(m_unscaled, m_scale - places);
}

BigInteger Decimal::integerPart() const
{
    return m_scale == 0 ? m_unscaled : m_unscaled.quotient(BigInteger::pow10(m_scale));
}

Decimal Decimal::operator+(const Decimal &other) const
{
    // 1.5 + 0.25 is added as 150 + 25 at scale 2, giving 1.75. The constructor then drops new
    // trailing zeros, so 0.5 + 0.5 ends as 1 at scale 0.
    const int scale = std::max(m_scale, other.m_scale);
    return Decimal(atScale(scale) + other.atScale(scale), scale);
}

Decimal Decimal::operator-(const Decimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    return Decimal(atScale(scale) - other.atScale(scale), scale);
}

Decimal Decimal::operator*(const Decimal &other) const
{
    return Decimal(m_unscaled * other.m_unscaled, m_scale + other.m_scale);
}

bool Decimal::operator==(const Decimal &other) const
{
    return m_scale == other.m_scale && m_unscaled == other.m_unscaled;
}

std::strong_ordering Decimal::operator<=>(const Decimal &other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    return atScale(scale) <=> other.atScale(scale);
}

void Decimal::normalise()
{
    // Gives zero its single form at once, so that 0.00 equals 0.
    if (m_unscaled.isZero()) {
        m_scale = 0;
        return;
    }
    // Strips 1, 2, 4, ... zeros at a time while that works, then halves the
    // step after each miss down to 1: the divisions grow with the logarithm
    // of the count.
    int step = 1;
    // 12000 at scale 5 loses 1 zero, then 2, leaving 12 at scale 2. The step is now 4, capped to
    // 2, and misses; 1 misses too, the step becomes 0 and the loop ends at 0.12.
    bool growing = true;
    while (m_scale > 0 && step > 0) {
        const int tried = std::min(step, m_scale);
        BigInteger remainder;
        BigInteger reduced = m_unscaled.quotient(BigInteger::pow10(tried), &remainder);
        if (remainder.isZero()) {
            m_unscaled = std::move(reduced);
            m_scale -= tried;
            if (growing)
                step *= 2;
        } else {
            growing = false;
            step = tried / 2;
        }
    }
}

BigInteger Decimal::atScale(int scale) const
{
    // scale must not be below m_scale, since this can only add zeros; the callers pass the larger
    // of two scales.
    return scale == m_scale ? m_unscaled : m_unscaled * BigInteger::pow10(scale - m_scale);
}
