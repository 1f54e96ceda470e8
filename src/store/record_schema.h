#pragma once

#include "store/store_result.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

// The id a record carries until it is stored for the first time; storing it
// then assigns a new positive id and writes it back into the record.
inline constexpr qint64 kAutoIncrementId = std::numeric_limits<qint64>::min();

// The four kinds of stored property, in the order of FieldMember's alternatives.
enum class FieldType { Text, Integer, Boolean, Real };

template<typename T>
using FieldMember = std::variant<QString T::*, qint64 T::*, bool T::*, double T::*>;

template<typename T>
struct FieldSpec
{
    const char *name;
    FieldMember<T> member;
    // False for what the device keeps for itself beside a record's own
    // fields: stored, never written into the record's JSON (back-ups).
    bool inJson = true;

    FieldType type() const { return FieldType(member.index()); }
};

// What the store knows of one record type: its collection and its fields,
// "id" first and then in declaration order (which is also toJson's order).
template<typename T>
struct RecordSchema
{
    const char *collection;
    std::vector<FieldSpec<T>> fields;
};

// The schema as plain data, for code that only builds SQL.
struct ColumnSpec
{
    QString name;
    FieldType type;
    QVariant defaultValue;
};

struct TableSpec
{
    QString name;
    QList<ColumnSpec> columns;   // every property but "id"
};

namespace RecordFields {

// A text is never stored as NULL: a null QString becomes "".
inline QVariant toSql(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}
inline QVariant toSql(qint64 value) { return QVariant(value); }
inline QVariant toSql(bool value) { return QVariant(value ? 1 : 0); }
inline QVariant toSql(double value) { return QVariant(value); }

template<typename T>
QVariant value(const T &record, const FieldSpec<T> &field)
{
    return std::visit([&](auto member) { return toSql(record.*member); }, field.member);
}

template<typename T>
void assign(T &record, const FieldSpec<T> &field, const QVariant &stored)
{
    std::visit([&](auto member) {
        using V = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<V, QString>)
            record.*member = stored.toString();
        else if constexpr (std::is_same_v<V, qint64>)
            record.*member = stored.toLongLong();
        else if constexpr (std::is_same_v<V, bool>)
            record.*member = stored.toLongLong() != 0;
        else
            record.*member = stored.toDouble();
    }, field.member);
}

// The field a member pointer names; a pointer outside the schema is a bug
// in the store and fails the operation.
template<typename T, typename V>
const FieldSpec<T> &of(const RecordSchema<T> &schema, V T::*member)
{
    for (const FieldSpec<T> &field : schema.fields) {
        if (const auto *candidate = std::get_if<V T::*>(&field.member); candidate && *candidate == member)
            return field;
    }
    throw StoreError::database(QStringLiteral("unknown property of ") + QLatin1String(schema.collection));
}

template<typename T>
TableSpec table(const RecordSchema<T> &schema)
{
    TableSpec table{QLatin1String(schema.collection), {}};
    const T defaults{};
    for (const FieldSpec<T> &field : schema.fields) {
        if (qstrcmp(field.name, "id") == 0)
            continue;
        table.columns.append({QLatin1String(field.name), field.type(), value(defaults, field)});
    }
    return table;
}

} // namespace RecordFields
