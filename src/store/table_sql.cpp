/*
 * Builds SQL texts from table and filter specs without touching a database. Names are quoted into
 * the text while filter and row values stay positional "?" marks, so filters that differ only in
 * their values give the same text. The order of the marks binds the caller: where() and values()
 * walk the same conditions in the same order, and insert() and upsert() follow table.columns.
 */
#include "store/table_sql.h"

#include <QStringList>

static QString quoted(const QString &name)
{
    // Names are our own identifiers; quoting keeps them from ever reading as keywords.
    Q_ASSERT(!name.isEmpty() && !name.contains(QLatin1Char('"')));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Shared by createTable() and addColumn(), so a column is declared alike in a new and an upgraded
// table. The default is required: SQLite adds a NOT NULL column to an existing table only with a
// non-null default, which the rows already there then read.
static QString columnType(const ColumnSpec &column)
{
    switch (column.type) {
    case FieldType::Text:
        return QStringLiteral("TEXT NOT NULL DEFAULT ''");
    case FieldType::Integer:
    case FieldType::Boolean:
        // A boolean goes through the same conversion: true becomes DEFAULT 1, false DEFAULT 0.
        return QStringLiteral("INTEGER NOT NULL DEFAULT ") + QString::number(column.defaultValue.toLongLong());
    case FieldType::Real:
        // Fixed notation with a point in any locale: 2 is written as 2.0.
        return QStringLiteral("REAL NOT NULL DEFAULT ") + QString::number(column.defaultValue.toDouble(), 'f', 1);
    }
    return {};
}

QString TableSql::createTable(const TableSpec &table)
{
    // AUTOINCREMENT: an id is never handed out twice, even after deletes.
    QStringList columns{QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const ColumnSpec &column : table.columns)
        columns << quoted(column.name) + QLatin1Char(' ') + columnType(column);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoted(table.name) + QStringLiteral(" (")
        + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TableSql::addColumn(const TableSpec &table, const ColumnSpec &column)
{
    return QStringLiteral("ALTER TABLE ") + quoted(table.name) + QStringLiteral(" ADD COLUMN ")
        + quoted(column.name) + QLatin1Char(' ') + columnType(column);
}

QString TableSql::columnNames()
{
    return QStringLiteral("SELECT name FROM pragma_table_info(?)");
}

// Columns are named one by one because ALTER TABLE appends: in an upgraded file the stored order
// can differ from the spec. Result index 0 is the id, and index i + 1 is table.columns[i].
static QString selectList(const TableSpec &table)
{
    QStringList names{QStringLiteral("\"id\"")};
    for (const ColumnSpec &column : table.columns)
        names << quoted(column.name);
    return names.join(QStringLiteral(", "));
}

static const char *sqlOperator(Compare compare)
{
    // There is no default case, so a compiler can warn when a new Compare value is not handled
    // here.
    switch (compare) {
    case Compare::Equal:
        return " = ?";
    case Compare::NotEqual:
        return " != ?";
    case Compare::Greater:
        return " > ?";
    }
    Q_UNREACHABLE();
}

// Equal on "a" and Greater on "b" give WHERE "a" = ? AND "b" > ?. A filter without conditions
// gives no clause at all and so matches the whole table, in remove() too.
static QString where(const FilterSpec &filter)
{
    if (filter.conditions.isEmpty())
        return {};
    QStringList parts;
    for (const FilterSpec::Condition &condition : filter.conditions) {
        parts << quoted(condition.column) + QLatin1String(sqlOperator(condition.compare));
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QVariantList TableSql::values(const FilterSpec &filter)
{
    QVariantList values;
    for (const FilterSpec::Condition &condition : filter.conditions)
        values << condition.value;
    return values;
}

QString TableSql::select(const TableSpec &table, const FilterSpec &filter)
{
    const QString direction = filter.order == SortOrder::Ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    QString order = quoted(filter.sortColumn) + direction;
    // Rows with equal sort values would otherwise come in no fixed order; the id breaks the tie in
    // the same direction. The sort column is quoted like any name, so it must not be empty.
    if (filter.sortColumn != QLatin1String("id"))
        order += QStringLiteral(", \"id\"") + direction;
    return QStringLiteral("SELECT ") + selectList(table) + QStringLiteral(" FROM ") + quoted(table.name)
        + where(filter) + QStringLiteral(" ORDER BY ") + order;
}

QString TableSql::count(const TableSpec &table, const FilterSpec &filter)
{
    return QStringLiteral("SELECT COUNT(*) FROM ") + quoted(table.name) + where(filter);
}

QString TableSql::exists(const TableSpec &table, const FilterSpec &filter)
{
    return QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + quoted(table.name) + where(filter) + QLatin1Char(')');
}

QString TableSql::remove(const TableSpec &table, const FilterSpec &filter)
{
    return QStringLiteral("DELETE FROM ") + quoted(table.name) + where(filter);
}

QString TableSql::insert(const TableSpec &table)
{
    // The id is left out so that SQLite assigns it. Three columns give three marks, to be bound in
    // the order of table.columns.
    QStringList names;
    for (const ColumnSpec &column : table.columns)
        names << quoted(column.name);
    return QStringLiteral("INSERT INTO ") + quoted(table.name) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QLatin1Char(')');
}

// Takes one value more than insert(), the id in front. On a taken id the existing row is updated
// in place, with "excluded" naming the values that were to be inserted. The table needs at least
// one column besides the id, or the SET list would be empty.
QString TableSql::upsert(const TableSpec &table)
{
    QStringList names{QStringLiteral("\"id\"")};
    QStringList updates;
    for (const ColumnSpec &column : table.columns) {
        names << quoted(column.name);
        updates << quoted(column.name) + QStringLiteral(" = excluded.") + quoted(column.name);
    }
    return QStringLiteral("INSERT INTO ") + quoted(table.name) + QStringLiteral(" (") + names.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ON CONFLICT(\"id\") DO UPDATE SET ") + updates.join(QStringLiteral(", "));
}
