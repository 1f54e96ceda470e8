#pragma once

#include "core/big_integer.h"
#include "core/decimal.h"

#include <QString>

// Amount units of the chain; every unit has 10^9 base units.
enum class Unit { TOVC };

namespace UnitExtension {
qint64 factor(Unit unit);
// "Unit." followed by the unit's name.
QString name(Unit unit);
}

// A number of coins in a unit. Reals are taken through their shortest
// decimal text, so 1.001 coins are exactly 1001000000 base units.
class Amount
{
public:
    static Amount of(qint64 number, Unit unit = Unit::TOVC);
    static Amount of(int number, Unit unit = Unit::TOVC) { return of(qint64(number), unit); }
    static Amount of(double number, Unit unit = Unit::TOVC);
    static Amount of(const Decimal &number, Unit unit = Unit::TOVC);

    // number x factor in base units, truncated toward zero.
    BigInteger toBigInteger() const;
    // number / 10^9 as the nearest double.
    double toDouble() const;

    const Decimal &number() const { return m_number; }
    Unit unit() const { return m_unit; }

private:
    Amount(Decimal number, Unit unit) : m_number(std::move(number)), m_unit(unit) {}

    Decimal m_number;
    Unit m_unit = Unit::TOVC;
};

namespace ConvertUtil {
// The second token's amount, in base units, that a full-node application
// with this index id requires.
BigInteger getMuvoByIndexId(qint64 indexId);
}

namespace GasFeeUtil {
// decimal x 10^9, exact; its integerPart() is the base-unit amount.
Decimal convertToTovcByDecimal(const Decimal &decimal);
}
