#include "core/decimal.h"

#include "core/core_error.h"

#include <charconv>
#include <cmath>

namespace {

// Bounds the exponent of parsed text, so that "1e999999999" cannot ask for
// a gigantic power of ten.
constexpr int kMaxExponent = 4096;

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

}

Decimal::Decimal(qint64 value) : m_unscaled(value)
{
}

Decimal::Decimal(BigInteger unscaled, int scale) : m_unscaled(std::move(unscaled)), m_scale(scale)
{
    if (m_scale < 0) {
        m_unscaled = m_unscaled * BigInteger::pow10(-m_scale);
        m_scale = 0;
    }
    normalise();
}

std::optional<Decimal> Decimal::parse(const QString &input)
{
    QStringView text(input);
    qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    int exponent = 0;
    if (e >= 0) {
        QStringView expText = text.mid(e + 1);
        const bool negative = expText.startsWith(u'-');
        if (negative || expText.startsWith(u'+'))
            expText = expText.mid(1);
        if (expText.isEmpty() || expText.size() > 4 || !allDigits(expText))
            return std::nullopt;
        exponent = expText.toInt();
        if (exponent > kMaxExponent)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
        text = text.left(e);
    }

    const bool negative = text.startsWith(u'-');
    if (negative)
        text = text.mid(1);
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.left(point);
    const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    QString digits = negative ? QStringLiteral("-") : QString();
    digits.append(whole).append(fraction);
    std::optional<BigInteger> unscaled = BigInteger::fromString(digits);
    if (!unscaled)
        return std::nullopt;
    return Decimal(std::move(*unscaled), int(fraction.size()) - exponent);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw CoreError(QStringLiteral("An amount must be a finite number."));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return *parse(QString::fromLatin1(buffer, qsizetype(result.ptr - buffer)));
}

QString Decimal::toString() const
{
    QString digits = m_unscaled.toString();
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (m_scale > 0) {
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - m_scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

double Decimal::toDouble() const
{
    const QByteArray text = (m_unscaled.toString() + QStringLiteral("e-") + QString::number(m_scale)).toLatin1();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

Decimal Decimal::movePoint(int places) const
{
    return Decimal(m_unscaled, m_scale - places);
}

BigInteger Decimal::integerPart() const
{
    return m_scale == 0 ? m_unscaled : m_unscaled.quotient(BigInteger::pow10(m_scale));
}

Decimal Decimal::operator+(const Decimal &other) const
{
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
    const BigInteger ten(10);
    while (m_scale > 0) {
        BigInteger remainder;
        BigInteger reduced = m_unscaled.quotient(ten, &remainder);
        if (!remainder.isZero())
            break;
        m_unscaled = std::move(reduced);
        --m_scale;
    }
}

BigInteger Decimal::atScale(int scale) const
{
    return scale == m_scale ? m_unscaled : m_unscaled * BigInteger::pow10(scale - m_scale);
}
