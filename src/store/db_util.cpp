#include "store/db_util.h"

#include "store/db_util_ops.h"
#include "store/row_counter.h"
#include "store/schema_migrator.h"

#include "core/owner_only.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString DBUtil::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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

namespace {

// What the user reads when the store does not open: the file, what is wrong
// and what to do about it.
StoreError openFailure(const QString &what, const QString &todo)
{
    return StoreError::database(what + QStringLiteral(". ") + todo);
}

bool isReadOnly(const QFileInfo &info)
{
    // The mode bits too: a superuser may write any file, but a file its
    // owner made read-only is not the wallet's to change.
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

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
    const QString dir = folder.isEmpty() ? defaultFolder() : folder;
    if (dir.isEmpty())
        return StoreError::database(QStringLiteral("no documents folder"));
    if (!OwnerOnly::makePath(dir)) {
        return openFailure(QStringLiteral("The folder %1 cannot be created").arg(dir),
                           QStringLiteral("Make sure it is not a file and that you may write its parent folder, "
                                          "then start again"));
    }
    const QString path = QDir(dir).filePath(databaseFileName());
    const QFileInfo info(path);
    if (info.isDir()) {
        return openFailure(QStringLiteral("%1 is a folder, not the wallet database").arg(path),
                           QStringLiteral("Move or rename that folder, then start again"));
    }
    if (info.exists() && isReadOnly(info)) {
        return openFailure(QStringLiteral("The wallet database %1 is read-only").arg(path),
                           QStringLiteral("Give yourself write permission on it (chmod u+w), then start again"));
    }
    // Wallet secrets live in the file: a new one is the owner's alone, and
    // SQLite gives its -wal and -shm files the same mode.
    if (!OwnerOnly::ensureFile(path)) {
        return openFailure(QStringLiteral("The wallet database %1 cannot be created").arg(path),
                           QStringLiteral("Make sure you may write the folder %1, then start again").arg(dir));
    }
    try {
        m_session->open(path);
        SchemaMigrator::migrate(*m_session, collections());
        keepRowCounts(*m_session);
    } catch (const StoreError &e) {
        m_session->close();
        return openFailure(QStringLiteral("The wallet database %1 cannot be used (%2)").arg(path, e.detail),
                           QStringLiteral("A file from a newer Corvid opens with that version only. A damaged "
                                          "file, or one that is not a wallet database: move it elsewhere to start "
                                          "with an empty one, then restore your wallets from their words or a "
                                          "back-up. If you may not write its folder, fix that first"));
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
