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

// Records of sent transactions kept before they held their network's row
// name the network alone, and a rename would lose them: they take the row
// their name stands for now (the first of that name, as the store picks
// the network in use), while the name still finds it.
void keepRecordsByTheirNetworksRow(SqlSession &session)
{
    session.run(QStringLiteral(
                        "UPDATE \"WalletTransRecordEntity\" SET \"networkId\" = "
                        "(SELECT MIN(\"id\") FROM \"NodeEntity\" WHERE \"selectNode\" = \"WalletTransRecordEntity\".\"network\") "
                        "WHERE \"networkId\" = 0 AND \"network\" <> '' AND EXISTS "
                        "(SELECT 1 FROM \"NodeEntity\" WHERE \"selectNode\" = \"WalletTransRecordEntity\".\"network\")"))
            .finish();
}

// Data rewrites, each with the version it leads to, oldest first. They run
// on the full layout, once every table and column is there.
const std::vector<MigrationStep> &migrationSteps()
{
    static const std::vector<MigrationStep> steps{
            {2, keepRecordsByTheirNetworksRow},
    };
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
        for (const TableSpec &table : tables) {
            session.run(TableSql::createTable(table)).finish();
            addMissingColumns(session, table);
        }
        for (const MigrationStep &step : migrationSteps()) {
            if (step.toVersion > version)
                step.apply(session);
        }
        session.run(QStringLiteral("PRAGMA user_version = %1").arg(kVersion)).finish();
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}
