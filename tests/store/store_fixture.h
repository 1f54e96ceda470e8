#pragma once

// A fresh store in a temporary folder, and small helpers the store tests share.

#include "app/notice_util.h"
#include "store/db_util.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

// The first value of one SQL statement, run on a connection of its own.
inline QVariant rawQuery(const QString &path, const QString &sql)
{
    const QString name = QUuid::createUuid().toString();
    QVariant result;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(path);
        if (!other.open())
            qFatal("raw connection failed");
        QSqlQuery query(other);
        if (!query.exec(sql))
            qFatal("raw SQL failed: %s", qPrintable(query.lastError().text()));
        if (query.next())
            result = query.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

struct TempStore
{
    QTemporaryDir dir;
    DBUtil db;

    TempStore()
    {
        const auto opened = db.init(dir.path());
        if (!opened)
            qFatal("store did not open: %s", qPrintable(opened.error().detail));
    }

    // Runs SQL on a connection of its own: how tests inject faults (triggers)
    // and look at the file beside the store's own connection.
    QVariant raw(const QString &sql) const { return rawQuery(db.databasePath(), sql); }

    // Makes every insert into `table` whose `column` equals `value` fail.
    void failInsertWhen(const QString &table, const QString &column, const QString &value) const
    {
        raw(QStringLiteral("CREATE TRIGGER inject_%1 BEFORE INSERT ON \"%1\" WHEN NEW.\"%2\" = '%3' "
                           "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                .arg(table, column, value));
    }

    // Makes every update of `table` fail.
    void failUpdates(const QString &table) const
    {
        raw(QStringLiteral("CREATE TRIGGER inject_update_%1 BEFORE UPDATE ON \"%1\" "
                           "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                .arg(table));
    }
};

// Counts one notice-bus event while alive.
class NoticeCounter : public QObject
{
public:
    explicit NoticeCounter(EnumNoticeEventType event = EnumNoticeEventType::walletSelectRefresh)
    {
        NoticeUtil::addListener(event, this, [this](const QVariant &) { ++count; });
    }
    int count = 0;
};

inline CreateWalletEntity makeWallet(const QString &address, const QString &addTime = QStringLiteral("1700000000000"))
{
    CreateWalletEntity wallet;
    wallet.name = QStringLiteral("wallet ") + address;
    wallet.walletAddress = address;
    wallet.addTime = addTime;
    wallet.updateTime = addTime;
    return wallet;
}

inline WalletGroupEntity makeGroup(const QString &name, qint64 walletCount = 0)
{
    WalletGroupEntity group;
    group.groupName = name;
    group.addTime = QStringLiteral("1700000000000");
    group.walletCount = walletCount;
    return group;
}

// The value of a store result; a failure ends the test run with its detail.
template<typename T>
T storedValue(StoreResult<T> result, const char *expression)
{
    if (!result)
        qFatal("%s failed: %s", expression, qPrintable(result.error().detail));
    return std::move(result).value();
}

inline void storedValue(StoreResult<void> result, const char *expression)
{
    if (!result)
        qFatal("%s failed: %s", expression, qPrintable(result.error().detail));
}

#define STORED(expr) storedValue((expr), #expr)

#define VERIFY_STORED(expr)                                                                            \
    do {                                                                                               \
        const auto result_ = (expr);                                                                   \
        QVERIFY2(result_.ok(), qPrintable(result_.error().detail));                                    \
    } while (false)
