#pragma once

#include "store/record_schema.h"

class SqlSession;

// The row count of a collection, kept by the database itself: triggers
// add and take one in the same transaction as every insert and delete,
// whoever makes it, so reading the count never walks the table.
namespace RowCounter {

// Makes the count and its triggers where the file lacks them (counting
// the table once). Run inside a write transaction. Throws StoreError.
void install(SqlSession &session, const TableSpec &table);

// The number of rows the collection holds. Throws StoreError.
qint64 count(SqlSession &session, const TableSpec &table);

}
