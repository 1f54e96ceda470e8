#pragma once

#include "store/record_schema.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <type_traits>

enum class Compare { Equal, NotEqual, Greater };
enum class SortOrder { Ascending, Descending };

// A filter as plain data: column names come from a record schema, values are
// always bound, never written into the SQL text.
struct FilterSpec
{
    struct Condition
    {
        QString column;
        Compare compare;
        QVariant value;
    };
    QList<Condition> conditions;   // all must hold
    QString sortColumn = QStringLiteral("id");
    SortOrder order = SortOrder::Ascending;
};

// Selects rows of one collection by its record's fields:
//   Filter<CreateWalletEntity>().equal(&CreateWalletEntity::isSelect, true)
template<typename T>
class Filter
{
public:
    template<typename V>
    Filter &where(V T::*member, Compare compare, std::type_identity_t<V> value)
    {
        const FieldSpec<T> &field = RecordFields::of(T::schema(), member);
        m_spec.conditions.append({QLatin1String(field.name), compare, RecordFields::toSql(value)});
        return *this;
    }

    template<typename V>
    Filter &equal(V T::*member, std::type_identity_t<V> value)
    {
        return where(member, Compare::Equal, std::move(value));
    }

    // Rows with equal values follow their ids in the same direction.
    template<typename V>
    Filter &orderBy(V T::*member, SortOrder order)
    {
        m_spec.sortColumn = QLatin1String(RecordFields::of(T::schema(), member).name);
        m_spec.order = order;
        return *this;
    }

    const FilterSpec &spec() const { return m_spec; }

private:
    FilterSpec m_spec;
};
