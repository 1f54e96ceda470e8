#include "store/db_util.h"

#include "store/db_util_ops.h"
#include "store/row_counter.h"
#include "store/schema_migrator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

DBUtil &DBUtil::instance()
{
    static DBUtil util;
    // Qt Sql's connection registry is gone before statics are destroyed:
    // the process-wide database closes with the application object instead.
    static const bool closesWithApplication = [] {
        qAddPostRoutine([] { instance().close(); });
        return true;
    }();
    Q_UNUSED(closesWithApplication);
    return util;
}

DBUtil::DBUtil(QObject *parent) : QObject(parent), m_session(std::make_unique<SqlSession>()) {}

DBUtil::~DBUtil()
{
    close();
}

QString DBUtil::databaseFileName()
{
    return QStringLiteral("corvid-default.sqlite");
}

int DBUtil::schemaVersion()
{
    return SchemaMigrator::kVersion;
}

// The twelve collections, in the order they are registered.
static QList<TableSpec> collections()
{
    return {
        Repository<WalletGroupEntity>::table(),   Repository<CreateWalletEntity>::table(),
        Repository<WalletAddressEntity>::table(), Repository<InstanceListEntity>::table(),
        Repository<NodeEntity>::table(),          Repository<SearchHistoryEntity>::table(),
        Repository<BookMarkEntity>::table(),      Repository<WalletTransRecordEntity>::table(),
        Repository<FullNodeIndexIdEntity>::table(), Repository<NodeVoteEntity>::table(),
        Repository<EcologyMyFavEntity>::table(),  Repository<EcologyRecentEntity>::table(),
    };
}

// Wallet secrets live in the file: only the owner may read it. SQLite gives
// its -wal and -shm files the same mode.
static bool restrictToOwner(const QString &path)
{
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            return false;
        file.close();
    }
    return file.setPermissions(ownerOnly);
}

// The collections whose writers need their row count at every write.
static void keepRowCounts(SqlSession &session)
{
    session.begin();
    try {
        RowCounter::install(session, Repository<WalletTransRecordEntity>::table());
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

StoreResult<void> DBUtil::init(const QString &folder)
{
    if (m_opened)
        return {};
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
    if (dir.isEmpty())
        return StoreError::database(QStringLiteral("no documents folder"));
    if (!QDir().mkpath(dir))
        return StoreError::database(QStringLiteral("cannot create the folder ") + dir);
    const QString path = QDir(dir).filePath(databaseFileName());
    if (!restrictToOwner(path))
        return StoreError::database(QStringLiteral("cannot create the database file ") + path);
    try {
        m_session->open(path);
        SchemaMigrator::migrate(*m_session, collections());
        keepRowCounts(*m_session);
    } catch (const StoreError &e) {
        m_session->close();
        return e;
    }
    m_path = path;
    m_opened = true;
    return {};
}

void DBUtil::close()
{
    m_session->close();
    m_opened = false;
}
