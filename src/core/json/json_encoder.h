#pragma once

#include "core/json/json_value.h"

#include <QString>

// Writes a JsonValue as compact JSON text (no whitespace, members in their
// own order). Two configurations exist: the standard one refuses big
// integers, as common JSON encoders do; the wallet core's writes them as
// bare digits, which the chain's transaction texts need. Neither holds state.
//
// convert() throws CoreError with "Cyclic error in JSON stringify" when a
// record's JSON form contains the record itself, and with the
// unsupported-object error when a value has no JSON form (a real that is not
// finite, a refused big integer, a record whose JSON form fails or is itself
// a record).
class JsonEncoder
{
public:
    static const JsonEncoder &standard();
    static const JsonEncoder &withBigIntegers();

    QString convert(const JsonValue &value) const;

    // A text as a JSON string: quotes, \" \\ \b \t \n \f \r, \u00xx for the
    // other control characters and \uxxxx for an unpaired surrogate;
    // everything else, the solidus and non-ASCII included, unchanged.
    static QString quote(const QString &text);

    // A finite real as its shortest round-trip text, "1.0" for integral
    // values, exponent form from 1e+21 upward and below 1e-6.
    static QString formatReal(double value);

private:
    explicit JsonEncoder(bool bigIntegers) : m_bigIntegers(bigIntegers) {}

    bool m_bigIntegers;
};
