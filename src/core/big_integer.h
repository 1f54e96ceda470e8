#pragma once

#include <QString>

#include <compare>
#include <memory>
#include <optional>

struct bignum_st;

// An arbitrary-precision signed integer (OpenSSL BIGNUM) with value
// semantics: amounts in the chain's unit (10^-9 of a coin) never pass
// through binary floating point.
class BigInteger
{
public:
    BigInteger();
    BigInteger(qint64 value); // NOLINT: implicit, as for the built-in integers
    BigInteger(const BigInteger &other);
    BigInteger(BigInteger &&other) noexcept;
    BigInteger &operator=(const BigInteger &other);
    BigInteger &operator=(BigInteger &&other) noexcept;
    ~BigInteger();

    // Decimal digits with an optional leading "-"; nothing for anything else.
    static std::optional<BigInteger> fromString(const QString &text);
    static BigInteger pow10(int exponent);

    QString toString() const;
    // Nothing when the value does not fit.
    std::optional<qint64> toInt64() const;
    bool isZero() const;
    bool isNegative() const;

    BigInteger operator+(const BigInteger &other) const;
    BigInteger operator-(const BigInteger &other) const;
    BigInteger operator*(const BigInteger &other) const;
    BigInteger operator-() const;
    // Quotient truncated toward zero, remainder with the sign of *this.
    // Throws CoreError on division by zero.
    BigInteger quotient(const BigInteger &divisor, BigInteger *remainder = nullptr) const;

    bool operator==(const BigInteger &other) const;
    std::strong_ordering operator<=>(const BigInteger &other) const;

private:
    struct Free
    {
        void operator()(bignum_st *bn) const;
    };
    std::unique_ptr<bignum_st, Free> m_bn;
};
