/*
 * Converts amounts between coins and base units of 10^-9 coin. The arithmetic stays in Decimal and
 * BigInteger, so fractions such as 0.1 remain exact until a caller asks for a double.
 */
#include "core/amount.h"

namespace {

// Must agree with factor(): shifting the point by 9 digits equals a factor of 1000000000.
constexpr int kUnitDigits = 9;

}

namespace UnitExtension {

qint64 factor(Unit)
{
    return 1000000000;
}

QString name(Unit unit)
{
    switch (unit) {
    case Unit::TOVC:
        break;
    }
    return QStringLiteral("Unit.TOVC");
}

}

Amount Amount::of(qint64 number, Unit unit)
{
    return Amount(Decimal(number), unit);
}

Amount Amount::of(double number, Unit unit)
{
    return Amount(Decimal::fromDouble(number), unit);
}

Amount Amount::of(const Decimal &number, Unit unit)
{
    return Amount(number, unit);
}

BigInteger Amount::toBigInteger() const
{
    // Truncation comes last, after scaling: -0.0000000019 coins become -1.9 and then -1.
    return (m_number * Decimal(UnitExtension::factor(m_unit))).integerPart();
}

double Amount::toDouble() const
{
    return m_number.movePoint(-kUnitDigits).toDouble();
}

namespace ConvertUtil {

BigInteger getMuvoByIndexId(qint64 indexId)
{
    struct Tier
    {
        qint64 first;
        qint64 last;
        const char *coins;
    };
    static const Tier tiers[] = {
        {1, 1000, "3"}, {1001, 3000, "2"}, {3001, 10000, "1"}, {10001, 30000, "0.5"}, {30001, 100000, "0.1"},
    };
    // Ids outside the tiers take this amount. Bounds are inclusive: id 1000 gives 3000000000 base
    // units, id 1001 gives 2000000000.
    const char *coins = "0.05";
    for (const Tier &tier : tiers) {
        if (indexId >= tier.first && indexId <= tier.last) {
            coins = tier.coins;
            break;
        }
    }
    return Amount::of(*Decimal::parse(QString::fromLatin1(coins))).toBigInteger();
}

}

namespace GasFeeUtil {

Decimal convertToTovcByDecimal(const Decimal &decimal)
{
    return decimal.movePoint(kUnitDigits);
}

}
