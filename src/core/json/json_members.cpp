#include "core/json/json_members.h"

#include "core/core_error.h"

JsonMembers::JsonMembers(const JsonValue &json, QString record) : m_json(json), m_record(std::move(record))
{
    if (json.kind() != JsonValue::Kind::Map)
        throw CoreError(QStringLiteral("%1: not a JSON object").arg(m_record));
}

const JsonValue &JsonMembers::value(const QString &key) const
{
    const JsonValue *v = m_json.member(key);
    if (!v)
        fail(key);
    return *v;
}

qint64 JsonMembers::integer(const QString &key) const
{
    return ofKind(key, JsonValue::Kind::Integer).toInteger();
}

BigInteger JsonMembers::bigInteger(const QString &key) const
{
    const JsonValue &v = value(key);
    if (v.kind() != JsonValue::Kind::Integer && v.kind() != JsonValue::Kind::BigInteger)
        fail(key);
    return v.toBigInteger();
}

QString JsonMembers::text(const QString &key) const
{
    return ofKind(key, JsonValue::Kind::Text).toText();
}

const JsonValue::List &JsonMembers::list(const QString &key) const
{
    return ofKind(key, JsonValue::Kind::List).toList();
}

const JsonValue &JsonMembers::ofKind(const QString &key, JsonValue::Kind kind) const
{
    const JsonValue &v = value(key);
    if (v.kind() != kind)
        fail(key);
    return v;
}

void JsonMembers::fail(const QString &key) const
{
    throw CoreError(QStringLiteral("%1: member \"%2\" is missing or of the wrong kind").arg(m_record, key));
}
