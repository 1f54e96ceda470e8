/*
 * Keeps one stored number per collection in a shared table, so a count is a single-row lookup.
 * Installing seeds that row from a real COUNT, then adds triggers that adjust it; counting later
 * only reads it, so install must have run first.
 */
#include "store/row_counter.h"

#include "store/sql_session.h"
#include "store/store_result.h"

namespace {

const QString kCounts = QStringLiteral("\"StoreRowCount\"");

// Single quotes are barred too because the trigger also puts the bare name inside a string
// literal.
QString quoted(const QString &name)
{
    // Collection names are our own identifiers, never outside input.
    Q_ASSERT(!name.isEmpty() && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\'')));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// SQLite fires this once per row, so deleting three rows subtracts 3. The UPDATE silently changes
// nothing if the collection's row is missing.
QString trigger(const TableSpec &table, const char *event, const char *suffix, const char *change)
{
    // A trigger body cannot take bound values; the name is a schema identifier.
    return QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 ON %3 BEGIN UPDATE %4 SET \"count\" = \"count\" %5 "
                          "WHERE \"collection\" = '%6'; END")
        .arg(quoted(table.name + QLatin1String(suffix)), QLatin1String(event),
             quoted(table.name), kCounts, QLatin1String(change), table.name);
}

}

void RowCounter::install(SqlSession &session, const TableSpec &table)
{
    session.run(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"collection\" TEXT PRIMARY KEY, \"count\" INTEGER NOT NULL)")
                    .arg(kCounts))
        .finish();
    // Counted once, when the count is made: later opens find it and skip the count.
    session.run(QStringLiteral("INSERT INTO %1 (\"collection\", \"count\") SELECT ?, (SELECT COUNT(*) FROM %2) "
                               "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE \"collection\" = ?)")
                    .arg(kCounts, quoted(table.name)),
                {table.name, table.name})
        .finish();
    // The suffixes must differ: with one shared name, IF NOT EXISTS would skip the second trigger.
    session.run(trigger(table, "INSERT", "_count_insert", "+ 1")).finish();
    session.run(trigger(table, "DELETE", "_count_delete", "- 1")).finish();
}

qint64 RowCounter::count(SqlSession &session, const TableSpec &table)
{
    const QVariant count = session.scalar(
        QStringLiteral("SELECT \"count\" FROM %1 WHERE \"collection\" = ?").arg(kCounts), {table.name});
    // An empty collection still has a row holding 0, so no value means it was never seeded.
    if (!count.isValid())
        throw StoreError::database(QStringLiteral("no row count of ") + table.name);
    return count.toLongLong();
}
