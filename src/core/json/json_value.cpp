#include "core/json/json_value.h"

JsonValue::JsonValue(BigInteger value) : m_value(std::move(value)) {}

JsonValue::JsonValue(List list) : m_value(std::make_shared<const List>(std::move(list))) {}

JsonValue::JsonValue(Map map) : m_value(std::make_shared<const Map>(std::move(map))) {}

JsonValue::JsonValue(ObjectPtr object)
{
    if (object)
        m_value = std::move(object);
}

bool JsonValue::toBool() const
{
    const auto *v = std::get_if<bool>(&m_value);
    return v && *v;
}

qint64 JsonValue::toInteger() const
{
    const auto *v = std::get_if<qint64>(&m_value);
    return v ? *v : 0;
}

double JsonValue::toReal() const
{
    const auto *v = std::get_if<double>(&m_value);
    return v ? *v : 0.0;
}

BigInteger JsonValue::toBigInteger() const
{
    if (const auto *v = std::get_if<BigInteger>(&m_value))
        return *v;
    return BigInteger(toInteger());
}

QString JsonValue::toText() const
{
    const auto *v = std::get_if<QString>(&m_value);
    return v ? *v : QString();
}

const JsonValue::List &JsonValue::toList() const
{
    static const List empty;
    const auto *v = std::get_if<std::shared_ptr<const List>>(&m_value);
    return v ? **v : empty;
}

const JsonValue::Map &JsonValue::toMap() const
{
    static const Map empty;
    const auto *v = std::get_if<std::shared_ptr<const Map>>(&m_value);
    return v ? **v : empty;
}

const JsonValue::ObjectPtr &JsonValue::toObject() const
{
    static const ObjectPtr none;
    const auto *v = std::get_if<ObjectPtr>(&m_value);
    return v ? *v : none;
}

const JsonValue *JsonValue::member(const QString &key) const
{
    for (const Member &m : toMap()) {
        if (m.first == key)
            return &m.second;
    }
    return nullptr;
}

bool operator==(const JsonValue &a, const JsonValue &b)
{
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case JsonValue::Kind::Null:
        return true;
    case JsonValue::Kind::Bool:
        return a.toBool() == b.toBool();
    case JsonValue::Kind::Integer:
        return a.toInteger() == b.toInteger();
    case JsonValue::Kind::Real:
        return a.toReal() == b.toReal();
    case JsonValue::Kind::BigInteger:
        return a.toBigInteger() == b.toBigInteger();
    case JsonValue::Kind::Text:
        return a.toText() == b.toText();
    case JsonValue::Kind::List:
        return a.toList() == b.toList();
    case JsonValue::Kind::Map:
        return a.toMap() == b.toMap();
    case JsonValue::Kind::Object:
        return a.toObject() == b.toObject();
    }
    return false;
}
