#pragma once

#include "store/record_schema.h"

#include <QList>

class SqlSession;

// Brings an open database to the layout of the record schemas. The version
// lives in SQLite's user_version. Tables and columns the file lacks are added
// with their record defaults; data that adding cannot fill gets a step of
// its own. A file written by a newer version is refused, not touched.
class SchemaMigrator
{
public:
    static constexpr int kVersion = 2;

    // One transaction: on failure the file stays as it was. Throws StoreError.
    static void migrate(SqlSession &session, const QList<TableSpec> &tables);
};
