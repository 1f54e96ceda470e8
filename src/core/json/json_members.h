#pragma once

#include "core/big_integer.h"
#include "core/json/json_value.h"

#include <QString>

// Typed, required reads of the members of a JSON object, for records read
// back from wire texts. Every read throws CoreError naming the record and
// the member when the member is missing or of another kind.
class JsonMembers
{
public:
    // Throws CoreError unless json is an object.
    JsonMembers(const JsonValue &json, QString record);

    const JsonValue &value(const QString &key) const;
    qint64 integer(const QString &key) const;
    // An Integer or a BigInteger member.
    BigInteger bigInteger(const QString &key) const;
    QString text(const QString &key) const;
    const JsonValue::List &list(const QString &key) const;

private:
    const JsonValue &ofKind(const QString &key, JsonValue::Kind kind) const;
    [[noreturn]] void fail(const QString &key) const;

    const JsonValue &m_json;
    QString m_record;
};
