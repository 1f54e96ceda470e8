#pragma once

#include "store/filter.h"
#include "store/record_schema.h"

#include <QString>
#include <QVariantList>

// The SQL text of every statement the store runs. Table and column names come
// only from record schemas; every value is a bound parameter.
class TableSql
{
public:
    static QString createTable(const TableSpec &table);
    static QString addColumn(const TableSpec &table, const ColumnSpec &column);
    static QString columnNames();   // takes the table name as its one parameter

    // Columns "id" first, then the table's columns in order.
    static QString select(const TableSpec &table, const FilterSpec &filter);
    static QString count(const TableSpec &table, const FilterSpec &filter);
    // 1 when a row matches, else 0; stops at the first match.
    static QString exists(const TableSpec &table, const FilterSpec &filter);
    static QString remove(const TableSpec &table, const FilterSpec &filter);
    static QVariantList values(const FilterSpec &filter);

    // A new row: the database picks the id.
    static QString insert(const TableSpec &table);
    // A row under the given id, the first bound value: replaces the row that
    // holds that id, or adds one.
    static QString upsert(const TableSpec &table);
};
