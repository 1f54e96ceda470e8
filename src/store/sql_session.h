#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// One SQLite connection of this process. Every failure is thrown as a
// StoreError, which the store turns into a failed result at its surface.
class SqlSession
{
public:
    SqlSession();
    ~SqlSession();
    SqlSession(const SqlSession &) = delete;
    SqlSession &operator=(const SqlSession &) = delete;

    // Opens (creating when missing) the file with WAL and full syncs.
    void open(const QString &filePath);
    void close();
    bool isOpen() const { return m_open; }

    // Runs one statement with its bound values. Statements are prepared once
    // and kept; the returned query is positioned before its first row.
    QSqlQuery &run(const QString &sql, const QVariantList &values = {});
    // The first column of the first row, for one-value statements.
    QVariant scalar(const QString &sql, const QVariantList &values = {});

    void begin();     // takes the write lock at once
    void commit();
    void rollback() noexcept;

private:
    QString m_connection;
    bool m_open = false;
    QHash<QString, QSqlQuery> m_statements;
};
