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

    // "-12.5", "0.000000001", "1e-9", "1.5E+3"; nothing for anything else
    // (no grouping, no spaces, no "+" sign on the number).
    static std::optional<Decimal> parse(const QString &text);
    // The shortest decimal text that reads back as the same double, taken
    // exactly. Throws CoreError for NaN and infinities.
    static Decimal fromDouble(double value);

    // Plain digits, no exponent, no trailing zeros after the point.
    QString toString() const;
    // The correctly rounded nearest double.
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
    // Drops trailing zeros after the point so that equal values are equal
    // field by field.
    void normalise();
    // The unscaled value at a larger scale.
    BigInteger atScale(int scale) const;

    BigInteger m_unscaled;
    int m_scale = 0; // digits after the point, never negative
};
