#pragma once

#include "core/big_integer.h"

#include <QString>

#include <compare>
#include <optional>

// An exact decimal number: an integer scaled by a power of ten. Typed
// amounts become chain units through this type, never through binary
// floating point.
class Decimal
{
public:
    Decimal() = default;
    Decimal(qint64 value); // NOLINT: implicit, as for the built-in integers
    Decimal(BigInteger unscaled, int scale);

    // The most digits a parsed amount or balance may have: in its text (the
    // number before any exponent, from its first digit that is not 0), and
    // written out in plain digits. Far more than the chain's 64-bit units
    // with 9 decimals need.
    static constexpr int kMaxDigits = 64;

    enum class ParseError { None, Malformed, TooManyDigits };

    // "-12.5", "0.000000001", "1e-9", "1.5E+3"; nothing for anything else
    // (no grouping, no spaces, no "+" sign on the number) and for a number
    // with more than kMaxDigits digits, which is refused, never cut. Linear
    // in the text's length.
    static std::optional<Decimal> parse(const QString &text, ParseError *error = nullptr);
    // The shortest decimal text that reads back as the same double, taken
    // exactly. Throws CoreError for NaN and infinities.
    static Decimal fromDouble(double value);

    // Plain digits, no exponent, no trailing zeros after the point.
    QString toString() const;
    // The correctly rounded nearest double: plus or minus infinity when the
    // magnitude is beyond the largest double (never 0), plus or minus 0 when
    // it is below the smallest.
    double toDouble() const;

    // The value times 10^places (a negative count divides exactly).
    Decimal movePoint(int places) const;
    // The integer part, truncated toward zero.
    BigInteger integerPart() const;
    bool isInteger() const { return m_scale == 0; }
    bool isNegative() const { return m_unscaled.isNegative(); }

    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;

    bool operator==(const Decimal &other) const;
    std::strong_ordering operator<=>(const Decimal &other) const;

    const BigInteger &unscaled() const { return m_unscaled; }
    int scale() const { return m_scale; }

private:
    // parse() with a digit bound of maxDigits.
    static std::optional<Decimal> read(QStringView text, qsizetype maxDigits, ParseError *error = nullptr);
    // Drops trailing zeros after the point so that equal values are equal
    // field by field, in a number of divisions that grows with the count's
    // logarithm.
    void normalise();
    // The unscaled value at a larger scale.
    BigInteger atScale(int scale) const;

    BigInteger m_unscaled;
    int m_scale = 0; // digits after the point, never negative
};
