#include "core/json/qt_json.h"

#include "core/core_error.h"
#include "core/json/json_codec_ex.h"

#include <QJsonArray>

namespace QtJson {

QJsonValue fromValue(const JsonValue &value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Null: return QJsonValue::Null;
    case JsonValue::Kind::Bool: return value.toBool();
    case JsonValue::Kind::Integer: return value.toInteger();
    case JsonValue::Kind::Real: return value.toReal();
    case JsonValue::Kind::BigInteger: return value.toBigInteger().toString().toDouble();
    case JsonValue::Kind::Text: return value.toText();
    case JsonValue::Kind::List: {
        QJsonArray array;
        for (const JsonValue &item : value.toList())
            array.append(fromValue(item));
        return array;
    }
    case JsonValue::Kind::Map: {
        QJsonObject object;
        for (const auto &[key, member] : value.toMap())
            object.insert(key, fromValue(member));
        return object;
    }
    case JsonValue::Kind::Object: return fromValue(value.toObject()->toJsonValue());
    }
    return QJsonValue::Null;
}

std::optional<QJsonObject> parseObject(const QByteArray &utf8, QString *error)
{
    try {
        const JsonValue value = JsonCodecEx::decode(utf8);
        if (value.kind() == JsonValue::Kind::Map)
            return fromValue(value).toObject();
        if (error)
            *error = QStringLiteral("not a JSON object");
    } catch (const CoreError &ex) {
        if (error)
            *error = ex.message();
    }
    return std::nullopt;
}

}
