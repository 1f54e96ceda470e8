#pragma once

#include "core/json/json_value.h"

#include <QByteArray>
#include <QString>

// The wallet core's JSON codec for transaction and mail texts. Encoding
// writes big integers as bare digits (JsonEncoder::withBigIntegers());
// decoding keeps every integer exact: Integer where it fits 64 bits,
// BigInteger beyond, Real only for texts with a fraction or an exponent.
// Members keep their order; a repeated key keeps its first place and takes
// the last value.
class JsonCodecEx
{
public:
    static QString encode(const JsonValue &value);

    // Throws CoreError when utf8 is not one well-formed JSON value, or nests
    // arrays and objects more than 512 levels deep.
    static JsonValue decode(const QByteArray &utf8);
    static JsonValue decode(const QString &text) { return decode(text.toUtf8()); }
};
