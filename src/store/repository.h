#pragma once

#include "store/filter.h"
#include "store/record_schema.h"
#include "store/sql_session.h"
#include "store/table_sql.h"

#include <QList>
#include <QSqlQuery>

// Reads and writes the collection of one record type, driven by the record's
// schema. Failures are thrown as StoreError.
template<typename T>
class Repository
{
public:
    explicit Repository(SqlSession &session) : m_session(session) {}

    static const TableSpec &table()
    {
        static const TableSpec spec = RecordFields::table(T::schema());
        return spec;
    }

    QList<T> select(const Filter<T> &filter = {}) const
    {
        const auto &fields = T::schema().fields;
        QSqlQuery &query = m_session.run(TableSql::select(table(), filter.spec()), TableSql::values(filter.spec()));
        QList<T> rows;
        while (query.next()) {
            T record;
            for (int i = 0; i < int(fields.size()); ++i)
                RecordFields::assign(record, fields[size_t(i)], query.value(i));
            rows.append(std::move(record));
        }
        query.finish();
        return rows;
    }

    qint64 count(const Filter<T> &filter = {}) const
    {
        return m_session.scalar(TableSql::count(table(), filter.spec()), TableSql::values(filter.spec())).toLongLong();
    }

    // Insert-or-replace by id. A record carrying the auto-increment marker
    // becomes a new row and receives its id.
    qint64 put(T &record) const
    {
        QVariantList values;
        const bool isNew = record.id == kAutoIncrementId;
        for (const FieldSpec<T> &field : T::schema().fields) {
            if (isNew && qstrcmp(field.name, "id") == 0)
                continue;
            values << RecordFields::value(record, field);
        }
        QSqlQuery &query = m_session.run(isNew ? TableSql::insert(table()) : TableSql::upsert(table()), values);
        if (isNew)
            record.id = query.lastInsertId().toLongLong();
        query.finish();
        return record.id;
    }

    void remove(const Filter<T> &filter) const
    {
        m_session.run(TableSql::remove(table(), filter.spec()), TableSql::values(filter.spec())).finish();
    }

private:
    SqlSession &m_session;
};
