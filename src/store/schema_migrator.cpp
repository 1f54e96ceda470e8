#include "store/schema_migrator.h"

#include "store/sql_session.h"
#include "store/table_sql.h"

#include <QSet>
#include <QSqlQuery>

#include <vector>

namespace {

struct MigrationStep
{
    int toVersion;
    void (*apply)(SqlSession &session);
};

// Renames, type changes and data rewrites, each with the version it leads
// to, oldest first. Version 1 is the first layout: nothing to rewrite yet.
const std::vector<MigrationStep> &migrationSteps()
{
    static const std::vector<MigrationStep> steps;
    return steps;
}

void addMissingColumns(SqlSession &session, const TableSpec &table)
{
    QSet<QString> present;
    QSqlQuery &query = session.run(TableSql::columnNames(), {table.name});
    while (query.next())
        present.insert(query.value(0).toString());
    query.finish();
    for (const ColumnSpec &column : table.columns) {
        if (!present.contains(column.name))
            session.run(TableSql::addColumn(table, column)).finish();
    }
}

} // namespace

void SchemaMigrator::migrate(SqlSession &session, const QList<TableSpec> &tables)
{
    const int version = session.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (version > kVersion) {
        throw StoreError::database(QStringLiteral("the database was written by a newer version of Corvid (layout %1)")
                                       .arg(version));
    }
    session.begin();
    try {
        for (const MigrationStep &step : migrationSteps()) {
            if (step.toVersion > version)
                step.apply(session);
        }
        for (const TableSpec &table : tables) {
            session.run(TableSql::createTable(table)).finish();
            addMissingColumns(session, table);
        }
        session.run(QStringLiteral("PRAGMA user_version = %1").arg(kVersion)).finish();
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}
