/*
 * Wraps one heap-allocated BIGNUM per value and gives it value semantics. Arithmetic writes into a
 * fresh result and leaves its operands untouched; multiplication, powers and division also borrow
 * a scratch context for the length of the call. OpenSSL reports failure through return values,
 * which check() turns into exceptions. Values that fit in 64 bits leave through toInt64(), which
 * toString() tries first.
 */
#include "core/big_integer.h"

#include "core/core_error.h"

#include <openssl/bn.h>

#include <limits>
#include <new>

namespace {

struct CtxFree
{
    void operator()(BN_CTX *ctx) const { BN_CTX_free(ctx); }
};

// Scratch space for BIGNUM operations. Each call makes its own, because a BN_CTX must not be
// shared between threads.
std::unique_ptr<BN_CTX, CtxFree> newCtx()
{
    std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
    if (!ctx)
        throw std::bad_alloc();
    return ctx;
}

void check(int ok)
{
    if (!ok)
        throw std::bad_alloc(); // BIGNUM operations fail only when memory runs out
}

}

void BigInteger::Free::operator()(bignum_st *bn) const
{
    BN_free(bn);
}

BigInteger::BigInteger() : m_bn(BN_new())
{
    if (!m_bn)
        throw std::bad_alloc();
}

BigInteger::BigInteger(qint64 value) : BigInteger()
{
    // BN_set_word takes the magnitude; the smallest qint64 has none in range.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    check(BN_set_word(m_bn.get(), magnitude));
    // The sign is set after the magnitude, since BN_set_word always leaves a non-negative number.
    BN_set_negative(m_bn.get(), value < 0);
}

BigInteger::BigInteger(const BigInteger &other) : m_bn(BN_dup(other.m_bn.get()))
{
    if (!m_bn)
        throw std::bad_alloc();
}

BigInteger::BigInteger(BigInteger &&other) noexcept : m_bn(std::move(other.m_bn))
{
    other.m_bn.reset(BN_new()); // a moved-from value stays usable (zero)
}

BigInteger &BigInteger::operator=(const BigInteger &other)
{
    if (this != &other)
        check(BN_copy(m_bn.get(), other.m_bn.get()) != nullptr);
    return *this;
}

BigInteger &BigInteger::operator=(BigInteger &&other) noexcept
{
    // Swapping needs no allocation, so it cannot fail; other is left holding this object's former
    // value, not zero.
    std::swap(m_bn, other.m_bn);
    return *this;
}

BigInteger::~BigInteger() = default;

std::optional<BigInteger> BigInteger::fromString(const QString &text)
{
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.isEmpty())
        return std::nullopt;
    // Checked here because BN_dec2bn would stop quietly at the first non-digit. A leading "+",
    // blanks and digits of other scripts are refused too.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const QByteArray latin = text.toLatin1();
    BigInteger result;
    BIGNUM *bn = result.m_bn.get();
    // Passing a non-null BIGNUM makes OpenSSL fill result's own number instead of allocating one.
    // The return value counts the characters used, minus sign included, so "-12" must give 3.
    if (BN_dec2bn(&bn, latin.constData()) != int(latin.size()))
        return std::nullopt;
    return result;
}

BigInteger BigInteger::pow10(int exponent)
{
    if (exponent < 0)
        throw CoreError(QStringLiteral("A power of ten needs a non-negative exponent."));
    BigInteger result;
    const BigInteger ten(10);
    auto ctx = newCtx();
    // An exponent of 0 gives 1, and 9 gives 1000000000.
    check(BN_exp(result.m_bn.get(), ten.m_bn.get(), BigInteger(exponent).m_bn.get(), ctx.get()));
    return result;
}

QString BigInteger::toString() const
{
    // Amounts and gas mostly fit in 64 bits: no decimal conversion by OpenSSL.
    if (const auto small = toInt64())
        return QString::number(*small);
    char *text = BN_bn2dec(m_bn.get());
    if (!text)
        throw std::bad_alloc();
    const QString result = QString::fromLatin1(text);
    // BN_bn2dec allocates the text with OpenSSL's allocator, so it must go back through
    // OPENSSL_free once copied.
    OPENSSL_free(text);
    return result;
}

std::optional<qint64> BigInteger::toInt64() const
{
    // Has to come before BN_get_word, which returns all ones for a number too wide for a word and
    // would pass for a real magnitude.
    if (BN_num_bits(m_bn.get()) > 64)
        return std::nullopt;
    const quint64 magnitude = BN_get_word(m_bn.get());
    if (isNegative()) {
        // The negative side reaches one further than the positive: magnitude 2^63 is accepted here
        // and becomes the smallest qint64, while +2^63 is refused below.
        if (magnitude > quint64(1) << 63)
            return std::nullopt;
        return qint64(quint64(0) - magnitude);
    }
    if (magnitude > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return qint64(magnitude);
}

bool BigInteger::isZero() const
{
    return BN_is_zero(m_bn.get());
}

bool BigInteger::isNegative() const
{
    return BN_is_negative(m_bn.get());
}

BigInteger BigInteger::operator+(const BigInteger &other) const
{
    BigInteger result;
    check(BN_add(result.m_bn.get(), m_bn.get(), other.m_bn.get()));
    return result;
}

BigInteger BigInteger::operator-(const BigInteger &other) const
{
    BigInteger result;
    check(BN_sub(result.m_bn.get(), m_bn.get(), other.m_bn.get()));
    return result;
}

BigInteger BigInteger::operator*(const BigInteger &other) const
{
    BigInteger result;
    auto ctx = newCtx();
    check(BN_mul(result.m_bn.get(), m_bn.get(), other.m_bn.get(), ctx.get()));
    return result;
}

BigInteger BigInteger::operator-() const
{
    // Works on a copy, and zero comes back unchanged.
    BigInteger result(*this);
    if (!result.isZero())
        BN_set_negative(result.m_bn.get(), !isNegative());
    return result;
}

BigInteger BigInteger::quotient(const BigInteger &divisor, BigInteger *remainder) const
{
    if (divisor.isZero())
        throw CoreError(QStringLiteral("Division by zero."));
    BigInteger q;
    BigInteger r;
    auto ctx = newCtx();
    // BN_div truncates: -7 by 2 gives quotient -3 and remainder -1, so quotient x divisor +
    // remainder restores the dividend.
    check(BN_div(q.m_bn.get(), r.m_bn.get(), m_bn.get(), divisor.m_bn.get(), ctx.get()));
    // Stored only after the division is done, so remainder may point at the dividend or the
    // divisor itself.
    if (remainder)
        *remainder = std::move(r);
    return q;
}

bool BigInteger::operator==(const BigInteger &other) const
{
    return BN_cmp(m_bn.get(), other.m_bn.get()) == 0;
}

std::strong_ordering BigInteger::operator<=>(const BigInteger &other) const
{
    // BN_cmp takes the sign into account, so -5 orders before 3, and "equal" here agrees with
    // operator==.
    const int c = BN_cmp(m_bn.get(), other.m_bn.get());
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}
