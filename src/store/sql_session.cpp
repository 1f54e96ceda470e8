/*
 * Owns one named Qt SQL connection to a SQLite file and runs SQL texts on it. Each text is
 * prepared at first use and then taken from a cache keyed by that text; scalar() and the
 * transaction calls go through run(), so they share its cache and its thrown StoreError. open()
 * must come before run(). close() empties the cache and drops the connection, after which open()
 * may reuse the name.
 */
#include "store/sql_session.h"

#include "store/store_result.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <atomic>

static QString nextConnectionName()
{
    // Qt registers connections by name for the whole process, and adding a name twice replaces the
    // first one. The atomic counter keeps names distinct across threads: corvid_store_0,
    // corvid_store_1 and so on.
    static std::atomic<int> counter{0};
    return QStringLiteral("corvid_store_%1").arg(counter++);
}

SqlSession::SqlSession() : m_connection(nextConnectionName()) {}

SqlSession::~SqlSession()
{
    close();
}

void SqlSession::open(const QString &filePath)
{
    close();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw StoreError::database(QStringLiteral("the SQLite driver of Qt Sql is not installed"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const QString detail = db.lastError().text();
            // The handle is emptied first because removeDatabase() expects no QSqlDatabase still
            // using the connection; the error text was copied out before that.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            throw StoreError::database(detail);
        }
    }
    m_open = true;
    try {
        // A write that returned is on disk, and a crash mid-write leaves
        // either the whole transaction or none of it.
        const QString mode = scalar(QStringLiteral("PRAGMA journal_mode=WAL")).toString();
        // SQLite answers with the mode in force instead of failing, so the answer has to be
        // compared; an in-memory database, for one, answers "memory".
        if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw StoreError::database(QStringLiteral("write-ahead logging is not available: ") + mode);
        run(QStringLiteral("PRAGMA synchronous=FULL"));
    } catch (const StoreError &) {
        close();
        throw;
    }
}

void SqlSession::close()
{
    if (!m_open)
        return;
    // Cached queries hold on to the connection, so they go before it is closed and removed.
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

// Qt's driver hands text to SQLite as UTF-16, and SQLite drops a leading
// U+FEFF from such text as a byte-order mark: a second one goes in its place.
static QVariant boundValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.startsWith(QChar(0xFEFF)))
            return QVariant(QChar(0xFEFF) + text);
    }
    return value;
}

QSqlQuery &SqlSession::run(const QString &sql, const QVariantList &values)
{
    if (!m_open)
        throw StoreError::database(QStringLiteral("the database is not open"));
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw StoreError::database(query.lastError().text());
        it = m_statements.insert(sql, query);
    }
    // The reference points into the cache. Read its rows before the next run(): the same text
    // resets this query, and a new text may move the entries.
    QSqlQuery &query = it.value();
    query.finish();
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, boundValue(values.at(i)));
    if (!query.exec())
        throw StoreError::database(query.lastError().text());
    return query;
}

QVariant SqlSession::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery &query = run(sql, values);
    const QVariant value = query.next() ? query.value(0) : QVariant();
    // The value is read first, then the statement is reset so that it does not keep a read open.
    // Without a row the result is an invalid QVariant.
    query.finish();
    return value;
}

void SqlSession::begin()
{
    // Another writer is waited for here, up to the 5000 ms busy timeout, rather than at the first
    // write inside the transaction.
    run(QStringLiteral("BEGIN IMMEDIATE"));
}

void SqlSession::commit()
{
    run(QStringLiteral("COMMIT"));
}

void SqlSession::rollback() noexcept
{
    try {
        run(QStringLiteral("ROLLBACK"));
    } catch (const StoreError &) {
        // SQLite may already have rolled back on its own (disk full, I/O error).
    }
}
