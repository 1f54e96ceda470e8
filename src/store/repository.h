#pragma once

#include "store/filter.h"
#include "store/record_schema.h"
#include "store/sql_session.h"
#include "store/table_sql.h"

#include <QList>
#include <QSqlQuery>

#include <utility>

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
        QList<T> rows;
        forEach(filter, [&rows](T &record) { rows.append(std::move(record)); });
        return rows;
    }

    // Hands each matching row to visit in turn, holding only one in memory.
    // visit must not use this session.
    template<typename Visit>
    void forEach(const Filter<T> &filter, Visit &&visit) const
    {
        forEachOf(TableSql::select(table(), filter.spec()), filter, std::forward<Visit>(visit));
    }

    qint64 count(const Filter<T> &filter = {}) const
    {
        return m_session.scalar(TableSql::count(table(), filter.spec()), TableSql::values(filter.spec())).toLongLong();
    }

    bool exists(const Filter<T> &filter = {}) const
    {
        return m_session.scalar(TableSql::exists(table(), filter.spec()), TableSql::values(filter.spec())).toLongLong()
               != 0;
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
        static const QString insertSql = TableSql::insert(table());
        static const QString upsertSql = TableSql::upsert(table());
        QSqlQuery &query = m_session.run(isNew ? insertSql : upsertSql, values);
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
    template<typename Visit>
    void forEachOf(const QString &sql, const Filter<T> &filter, Visit &&visit) const
    {
        const auto &fields = T::schema().fields;
        QSqlQuery &query = m_session.run(sql, TableSql::values(filter.spec()));
        while (query.next()) {
            T record;
            for (int i = 0; i < int(fields.size()); ++i)
                RecordFields::assign(record, fields[size_t(i)], query.value(i));
            visit(record);
        }
        query.finish();
    }

    SqlSession &m_session;
};
