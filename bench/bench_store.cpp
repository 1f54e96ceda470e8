// The store at the sizes a long-used wallet reaches.
//
// Sent-transfer records: 100,000 puts into one store in one run (target:
// under 10 s, the last thousand no slower than the first), beside the floor
// of one committed single-row insert and the earlier size of a put, which
// first counted the whole table (BM_CountWholeTable).
//
// Back-up: export (written to a file) and merge import (file read, parsed,
// merged into an empty store) of 100 / 1,000 / 10,000 wallets with ten
// sent-transfer records each (target: linear, 10,000 + 100,000 under 1 s
// each), beside the earlier export, which built the whole document as a tree,
// then as UTF-8 text and then as UTF-16 text.
//
// The stores live in CORVID_BENCH_DIR, by default /dev/shm where there is
// one: every write is a durable commit (synchronous=FULL), and on a disk
// each commit waits for its sync, which measures the disk, not the store.

#include "store/backup_document.h"
#include "store/db_util.h"
#include "store/record_json.h"
#include "store/repository.h"
#include "store/table_sql.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int kRecordsPerWallet = 10;
constexpr int kGroups = 10;

QString benchFolder()
{
    const QString chosen = qEnvironmentVariable("CORVID_BENCH_DIR");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

struct Store
{
    QTemporaryDir dir{benchFolder() + QStringLiteral("/corvid-bench-XXXXXX")};
    DBUtil db;
    Store()
    {
        if (!dir.isValid() || !db.init(dir.path()))
            qFatal("store did not open");
    }
};

WalletTransRecordEntity recordOf(const QString &walletAddress)
{
    WalletTransRecordEntity record;
    record.walletAddress = walletAddress;
    record.instanceName = QStringLiteral("TOVC");
    record.tokenName = QStringLiteral("TOVC");
    record.tokenId = 1;
    record.hash = QStringLiteral("0x") + QString(64, QLatin1Char('h'));
    record.txTime = QStringLiteral("01/01/2026 00:00:00");
    return record;
}

// Fills a store fast: wallets and groups through the store, records as rows
// of one transaction on a connection of the bench's own (each numbered as
// a put would).
void fill(Store &store, int wallets)
{
    QList<WalletGroupEntity> groups;
    for (int g = 0; g < kGroups; ++g) {
        WalletGroupEntity group;
        group.groupName = QStringLiteral("Group %1").arg(g);
        group.addTime = QStringLiteral("1700000000000");
        group.walletCount = wallets / kGroups;
        groups << group;
    }
    if (!store.db.batchPutAllWalletGroupEntity(groups))
        qFatal("groups not stored");
    QList<CreateWalletEntity> rows;
    for (int i = 0; i < wallets; ++i) {
        CreateWalletEntity wallet;
        wallet.name = QStringLiteral("Wallet %1").arg(i);
        wallet.walletAddress = QStringLiteral("N%1").arg(i, 33, 10, QLatin1Char('0'));
        wallet.addTime = wallet.updateTime = QString::number(1700000000000LL + i);
        wallet.groupId = groups[i % kGroups].id;
        wallet.groupName = groups[i % kGroups].groupName;
        wallet.mnemonic = QString(172, QLatin1Char('m'));
        wallet.privateKey = QString(108, QLatin1Char('k'));
        wallet.publicKey = QString(88, QLatin1Char('p'));
        wallet.totalAsset = 1234.5678;
        rows << wallet;
    }
    if (!store.db.batchPutAllWalletEntity(rows))
        qFatal("wallets not stored");

    const QString connection = QStringLiteral("bench_fill");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        raw.setDatabaseName(store.db.databasePath());
        if (!raw.open() || !raw.transaction())
            qFatal("fill connection failed");
        QSqlQuery insert(raw);
        insert.prepare(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (\"number\", \"instanceName\", "
                                      "\"tokenName\", \"tokenId\", \"walletAddress\", \"hash\", \"txTime\") "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < wallets * kRecordsPerWallet; ++i) {
            const WalletTransRecordEntity record = recordOf(rows[i % wallets].walletAddress);
            insert.addBindValue(i + 1);
            insert.addBindValue(record.instanceName);
            insert.addBindValue(record.tokenName);
            insert.addBindValue(record.tokenId);
            insert.addBindValue(record.walletAddress);
            insert.addBindValue(record.hash);
            insert.addBindValue(record.txTime);
            if (!insert.exec())
                qFatal("record not stored");
        }
        if (!raw.commit())
            qFatal("fill not committed");
    }
    QSqlDatabase::removeDatabase(connection);
}

// One filled store per wallet count, made once and kept for every benchmark.
Store &filled(int wallets)
{
    static std::map<int, std::unique_ptr<Store>> stores;
    auto &store = stores[wallets];
    if (!store) {
        store = std::make_unique<Store>();
        fill(*store, wallets);
    }
    return *store;
}

// --- sent-transfer records ---------------------------------------------------

void BM_TransRecordPut100k(benchmark::State &state)
{
    constexpr int kPuts = 100000;
    constexpr int kWindow = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>();
        state.ResumeTiming();
        QElapsedTimer window;
        double firstWindowMs = 0;
        window.start();
        for (int i = 0; i < kPuts; ++i) {
            if (i == kWindow)
                firstWindowMs = double(window.nsecsElapsed()) / 1e6;
            if (i == kPuts - kWindow)
                window.restart();
            WalletTransRecordEntity record = recordOf(QStringLiteral("N%1").arg(i % 97));
            if (!store->db.putOneTransRecordEntity(record) || record.number != i + 1)
                state.SkipWithError("put failed or misnumbered");
        }
        state.counters["first_1000_ms"] = firstWindowMs;
        state.counters["last_1000_ms"] = double(window.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TransRecordPut100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Floor: one row inserted and committed, in the same folder and mode.
void BM_TransRecordInsertFloor(benchmark::State &state)
{
    Store store;
    const QString connection = QStringLiteral("bench_floor");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        raw.setDatabaseName(store.db.databasePath());
        if (!raw.open())
            qFatal("floor connection failed");
        QSqlQuery(raw).exec(QStringLiteral("PRAGMA synchronous=FULL"));
        QSqlQuery begin(raw), commit(raw), insert(raw);
        begin.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        commit.prepare(QStringLiteral("COMMIT"));
        insert.prepare(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (\"number\", \"walletAddress\", "
                                      "\"hash\", \"txTime\") VALUES (?, ?, ?, ?)"));
        const WalletTransRecordEntity record = recordOf(QStringLiteral("N1"));
        qint64 number = 1;
        for (auto _ : state) {
            begin.exec();
            insert.bindValue(0, number++);
            insert.bindValue(1, record.walletAddress);
            insert.bindValue(2, record.hash);
            insert.bindValue(3, record.txTime);
            if (!insert.exec() || !commit.exec())
                state.SkipWithError("insert failed");
        }
    }
    QSqlDatabase::removeDatabase(connection);
}
BENCHMARK(BM_TransRecordInsertFloor)->Unit(benchmark::kMicrosecond);

// Earlier size: what every put paid first, counting the table (10,000 wallets
// with 100,000 records).
void BM_CountWholeTable(benchmark::State &state)
{
    const QString path = filled(10000).db.databasePath();
    const QString connection = QStringLiteral("bench_count");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        raw.setDatabaseName(path);
        if (!raw.open())
            qFatal("count connection failed");
        QSqlQuery count(raw);
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM \"WalletTransRecordEntity\""));
        for (auto _ : state) {
            if (!count.exec() || !count.next())
                state.SkipWithError("count failed");
            benchmark::DoNotOptimize(count.value(0).toLongLong());
            count.finish();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}
BENCHMARK(BM_CountWholeTable)->Unit(benchmark::kMicrosecond);

// --- back-up -------------------------------------------------------------------

QString backupFile(Store &store)
{
    return store.dir.filePath(QStringLiteral("backup.json"));
}

void writeBackup(Store &store, benchmark::State &state)
{
    QFile file(backupFile(store));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !store.db.exportToFile(file))
        state.SkipWithError("export failed");
}

void BM_Export(benchmark::State &state)
{
    Store &store = filled(int(state.range(0)));
    for (auto _ : state)
        writeBackup(store, state);
    state.counters["bytes"] = double(QFileInfo(backupFile(store)).size());
}
BENCHMARK(BM_Export)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every row of one collection in id order, read on the bench's own connection.
template<typename T>
QList<T> allRows(const QSqlDatabase &raw)
{
    const auto &fields = T::schema().fields;
    QSqlQuery query(raw);
    query.setForwardOnly(true);
    if (!query.exec(TableSql::select(Repository<T>::table(), FilterSpec{})))
        qFatal("rows not read");
    QList<T> rows;
    while (query.next()) {
        T record;
        for (int i = 0; i < int(fields.size()); ++i)
            RecordFields::assign(record, fields[size_t(i)], query.value(i));
        rows.append(std::move(record));
    }
    return rows;
}

// The earlier export: every collection read whole, the whole document built
// as a tree, dumped as UTF-8 text and copied as UTF-16 text.
void BM_ExportAsTreeEarlier(benchmark::State &state)
{
    Store &store = filled(int(state.range(0)));
    const QString connection = QStringLiteral("bench_earlier");
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        raw.setDatabaseName(store.db.databasePath());
        if (!raw.open())
            qFatal("earlier connection failed");
        for (auto _ : state) {
            nlohmann::ordered_json wallets = nlohmann::ordered_json::array();
            for (const CreateWalletEntity &wallet : allRows<CreateWalletEntity>(raw)) {
                nlohmann::ordered_json row = wallet.toJson();
                row["walletType"] = 1 - wallet.walletType;
                wallets.push_back(std::move(row));
            }
            nlohmann::ordered_json document = nlohmann::ordered_json::object();
            document["createWalletData"] = std::move(wallets);
            document["walletGroupData"] = RecordJson::toJsonArray(allRows<WalletGroupEntity>(raw));
            document["walletAddressData"] = RecordJson::toJsonArray(allRows<WalletAddressEntity>(raw));
            document["instanceListData"] = RecordJson::toJsonArray(allRows<InstanceListEntity>(raw));
            document["nodeEntityData"] = RecordJson::toJsonArray(allRows<NodeEntity>(raw));
            document["searchHistoryData"] = RecordJson::toJsonArray(allRows<SearchHistoryEntity>(raw));
            document["bookMarkData"] = RecordJson::toJsonArray(allRows<BookMarkEntity>(raw));
            document["walletTransRecordData"] = RecordJson::toJsonArray(allRows<WalletTransRecordEntity>(raw));
            QString text = QString::fromStdString(document.dump());
            benchmark::DoNotOptimize(text);
        }
    }
    QSqlDatabase::removeDatabase(connection);
}
BENCHMARK(BM_ExportAsTreeEarlier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the import page does after decrypting: decode the text, merge it.
void BM_ImportIntoEmpty(benchmark::State &state)
{
    Store &source = filled(int(state.range(0)));
    writeBackup(source, state);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Store>();
        state.ResumeTiming();
        QFile file(backupFile(source));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("no back-up file");
        const QByteArray text = file.readAll();
        const auto document = BackupDocument::parseForMerge(text);
        if (!document || !target->db.importByData(*document))
            state.SkipWithError("import failed");
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportIntoEmpty)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two halves of an import of 10,000 wallets: decoding the text, and the merge.
QByteArray backupText(int wallets, benchmark::State &state)
{
    Store &source = filled(wallets);
    writeBackup(source, state);
    QFile file(backupFile(source));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_ImportDecodeOnly(benchmark::State &state)
{
    const QByteArray text = backupText(int(state.range(0)), state);
    for (auto _ : state)
        benchmark::DoNotOptimize(BackupDocument::parseForMerge(text));
}
BENCHMARK(BM_ImportDecodeOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ImportMergeOnly(benchmark::State &state)
{
    const auto document = BackupDocument::parseForMerge(backupText(int(state.range(0)), state));
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Store>();
        state.ResumeTiming();
        if (!document || !target->db.importByData(*document))
            state.SkipWithError("import failed");
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportMergeOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
