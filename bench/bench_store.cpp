// The store at the sizes a long-used wallet reaches, each measure beside its
// floor in the same run (x_floor, floor_ratio.h).
//
// Sent-transfer records: 100,000 puts into one store in one run (the last
// thousand no slower than the first) beside as many single-row inserts,
// each committed (the floor), and the earlier extra cost of a put, which
// first counted the whole table (BM_CountWholeTable).
//
// Back-up, for 100 / 1,000 / 10,000 wallets with ten sent-transfer records
// each: export to a file, beside reading every row and writing as many
// bytes; import into an empty store (decode and merge) beside the JSON
// reader's scan of the text (json_scan.h) and inserting the same rows; and
// what the user's export and import do, cipher and file included, beside
// those floors plus one AES pass and one Base64 pass over the document in
// buffers made beforehand. The earlier forms (the document as a tree; the
// cipher over the whole document at once) are kept for comparison.
//
// The stores live in CORVID_BENCH_DIR, by default /dev/shm where there is
// one: every write is a durable commit (synchronous=FULL), and on a disk
// each commit waits for its sync, which measures the disk, not the store.

#include "core/aes_util.h"
#include "floor_ratio.h"
#include "json_scan.h"
#include "store/backup_document.h"
#include "store/db_util.h"
#include "store/record_json.h"
#include "store/repository.h"
#include "store/table_sql.h"
#include "support/whole_backup_cipher.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <openssl/evp.h>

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

// One filled store per wallet count, made once and kept for every benchmark,
// until main() lets them go: while Qt SQL still stands, and so that their
// folders are removed (a static would outlive Qt SQL's own state whenever a
// filled store is made before anything else touches Qt SQL).
std::map<int, std::unique_ptr<Store>> &filledStores()
{
    static std::map<int, std::unique_ptr<Store>> stores;
    return stores;
}

Store &filled(int wallets)
{
    auto &store = filledStores()[wallets];
    if (!store) {
        store = std::make_unique<Store>();
        fill(*store, wallets);
    }
    return *store;
}

// A connection of the bench's own to a store's file, for the floors.
class RawConnection
{
public:
    RawConnection(const QString &path, const QString &name) : m_name(name)
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(path);
        if (!raw.open())
            qFatal("raw connection failed");
        QSqlQuery(raw).exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    ~RawConnection()
    {
        database().close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

// --- sent-transfer records ---------------------------------------------------

// Floor of a put: one row inserted and committed.
class InsertFloor
{
public:
    explicit InsertFloor(Store &store)
        : m_raw(store.db.databasePath(), QStringLiteral("bench_insert_floor")), m_begin(m_raw.database()),
          m_commit(m_raw.database()), m_insert(m_raw.database()), m_record(recordOf(QStringLiteral("N1")))
    {
        m_begin.prepare(QStringLiteral("BEGIN IMMEDIATE"));
        m_commit.prepare(QStringLiteral("COMMIT"));
        m_insert.prepare(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (\"number\", \"walletAddress\", "
                                        "\"hash\", \"txTime\") VALUES (?, ?, ?, ?)"));
    }

    bool insertOne()
    {
        m_begin.exec();
        m_insert.bindValue(0, m_number++);
        m_insert.bindValue(1, m_record.walletAddress);
        m_insert.bindValue(2, m_record.hash);
        m_insert.bindValue(3, m_record.txTime);
        return m_insert.exec() && m_commit.exec();
    }

private:
    RawConnection m_raw;
    QSqlQuery m_begin, m_commit, m_insert;
    WalletTransRecordEntity m_record;
    qint64 m_number = 1;
};

void BM_TransRecordPut100k(benchmark::State &state)
{
    constexpr int kPuts = 100000;
    constexpr int kWindow = 1000;
    FloorMeter meter(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>();
        auto floorStore = std::make_unique<Store>();
        state.ResumeTiming();
        QElapsedTimer window;
        double firstWindowMs = 0;
        meter.work([&] {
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
        });
        state.counters["first_1000_ms"] = firstWindowMs;
        state.counters["last_1000_ms"] = double(window.nsecsElapsed()) / 1e6;
        meter.floor([&] {
            InsertFloor floor(*floorStore);
            for (int i = 0; i < kPuts; ++i) {
                if (!floor.insertOne())
                    state.SkipWithError("insert failed");
            }
        });
        state.PauseTiming();
        store.reset();
        floorStore.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TransRecordPut100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Earlier extra cost of a put: counting the table (10,000 wallets with
// 100,000 records), beside the floor of one put.
void BM_CountWholeTable(benchmark::State &state)
{
    const QString path = filled(10000).db.databasePath();
    Store floorStore;
    InsertFloor floor(floorStore);
    RawConnection raw(path, QStringLiteral("bench_count"));
    QSqlQuery count(raw.database());
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM \"WalletTransRecordEntity\""));
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] {
            if (!count.exec() || !count.next())
                state.SkipWithError("count failed");
            benchmark::DoNotOptimize(count.value(0).toLongLong());
            count.finish();
        });
        meter.floor([&] { floor.insertOne(); });
    }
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

QByteArray backupText(int wallets, benchmark::State &state)
{
    Store &source = filled(wallets);
    writeBackup(source, state);
    QFile file(backupFile(source));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every row of one collection stepped, each of its values read.
template<typename T>
void stepRows(const QSqlDatabase &raw)
{
    const int columns = int(T::schema().fields.size());
    QSqlQuery query(raw);
    query.setForwardOnly(true);
    if (!query.exec(TableSql::select(Repository<T>::table(), FilterSpec{})))
        qFatal("rows not read");
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(query.value(i));
    }
}

// Floor of an export: every row of the document's eight collections read,
// and as many bytes as the document written to a file beside the store.
void exportFloor(const QSqlDatabase &raw, const QString &path, const QByteArray &bytes)
{
    stepRows<CreateWalletEntity>(raw);
    stepRows<WalletGroupEntity>(raw);
    stepRows<WalletAddressEntity>(raw);
    stepRows<InstanceListEntity>(raw);
    stepRows<NodeEntity>(raw);
    stepRows<SearchHistoryEntity>(raw);
    stepRows<BookMarkEntity>(raw);
    stepRows<WalletTransRecordEntity>(raw);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("floor file not written");
}

// Floor of a merge: the same wallet and group rows inserted, in one
// transaction, with one prepared statement a table.
template<typename T>
void insertRows(const QSqlDatabase &raw, const QList<T> &rows)
{
    QSqlQuery insert(raw);
    insert.prepare(TableSql::insert(Repository<T>::table()));
    for (const T &row : rows) {
        int index = 0;
        for (const FieldSpec<T> &field : T::schema().fields) {
            if (qstrcmp(field.name, "id") != 0)
                insert.bindValue(index++, RecordFields::value(row, field));
        }
        if (!insert.exec())
            qFatal("floor row not inserted");
    }
}

void insertFloor(Store &target, const BackupDocument::Merge &rows)
{
    RawConnection raw(target.db.databasePath(), QStringLiteral("bench_merge_floor"));
    QSqlDatabase db = raw.database();
    if (!db.transaction())
        qFatal("floor transaction failed");
    insertRows(db, rows.groups);
    insertRows(db, rows.wallets);
    if (!db.commit())
        qFatal("floor not committed");
}

// Floor of the back-up cipher: AES-ECB over the bytes in one call and
// Base64 over the result, or the way back, in buffers made and touched
// before the timing.
class CipherFloor
{
public:
    explicit CipherFloor(qsizetype plainBytes)
        : m_cipher(plainBytes + 32, '\0'), m_text((plainBytes + 32) / 3 * 4 + 8, '\0'), m_plain(plainBytes + 32, '\0')
    {
    }

    void encrypt(const QByteArray &plain)
    {
        const int cipherBytes = run(true, reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()),
                                    m_cipher);
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(m_text.data()),
                        reinterpret_cast<const unsigned char *>(m_cipher.constData()), cipherBytes);
    }

    void decrypt(const QByteArray &text)
    {
        const QByteArray trimmed = text.trimmed();
        const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(m_cipher.data()),
                                            reinterpret_cast<const unsigned char *>(trimmed.constData()),
                                            int(trimmed.size()));
        // EVP_DecodeBlock counts the padding as bytes; whole blocks remain.
        run(false, reinterpret_cast<const unsigned char *>(m_cipher.constData()), decoded / 16 * 16, m_plain);
    }

private:
    static int run(bool encrypt, const unsigned char *in, int size, QByteArray &out)
    {
        static const QByteArray key(24, 'k');
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        EVP_CipherInit_ex(ctx.get(), EVP_aes_192_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                          nullptr, encrypt ? 1 : 0);
        EVP_CIPHER_CTX_set_padding(ctx.get(), encrypt ? 1 : 0);
        int written = 0;
        int last = 0;
        auto *bytes = reinterpret_cast<unsigned char *>(out.data());
        EVP_CipherUpdate(ctx.get(), bytes, &written, in, size);
        EVP_CipherFinal_ex(ctx.get(), bytes + written, &last);
        return written + last;
    }

    QByteArray m_cipher;
    QByteArray m_text;
    QByteArray m_plain;
};

const QString kBackupKey = QStringLiteral("Abcdefg1////////////////");

// `exportBackup` over the filled store of state.range(0) wallets, beside
// the export floor for as many bytes as `file` has after one untimed run
// (the plain back-up file is written first), and `moreFloor` (the cipher's,
// for the user's export).
template<typename Export, typename MoreFloor>
void againstExportFloor(benchmark::State &state, Export exportBackup, QString (*file)(Store &), MoreFloor moreFloor)
{
    Store &store = filled(int(state.range(0)));
    RawConnection raw(store.db.databasePath(), QStringLiteral("bench_export_floor"));
    writeBackup(store, state);
    exportBackup(store, raw.database());
    const QByteArray bytes(QFileInfo(file(store)).size(), 'x');
    const QString floorFile = store.dir.filePath(QStringLiteral("floor"));
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { exportBackup(store, raw.database()); });
        meter.floor([&] {
            exportFloor(raw.database(), floorFile, bytes);
            moreFloor();
        });
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_Export(benchmark::State &state)
{
    againstExportFloor(
        state, [&](Store &store, const QSqlDatabase &) { writeBackup(store, state); }, backupFile, [] {});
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
QString exportAsTree(const QSqlDatabase &raw)
{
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
    return QString::fromStdString(document.dump());
}

void BM_ExportAsTreeEarlier(benchmark::State &state)
{
    // Its floor is the export's: the document it makes is as long.
    againstExportFloor(
        state,
        [&](Store &, const QSqlDatabase &raw) { benchmark::DoNotOptimize(exportAsTree(raw)); }, backupFile, [] {});
}
BENCHMARK(BM_ExportAsTreeEarlier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One iteration of work that fills an empty store, beside its floor on
// another: both stores are made and removed outside the timing.
template<typename Work, typename Floor>
void intoEmptyStores(benchmark::State &state, FloorMeter &meter, Work work, Floor floor)
{
    state.PauseTiming();
    auto target = std::make_unique<Store>();
    auto floorTarget = std::make_unique<Store>();
    state.ResumeTiming();
    meter.work([&] { work(*target); });
    meter.floor([&] { floor(*floorTarget); });
    state.PauseTiming();
    target.reset();
    floorTarget.reset();
    state.ResumeTiming();
}

// What the import page does after decrypting: decode the text, merge it.
void BM_ImportIntoEmpty(benchmark::State &state)
{
    const QByteArray text = backupText(int(state.range(0)), state);
    const auto rows = BackupDocument::readMerge(*BackupDocument::parseForMerge(text));
    FloorMeter meter(state);
    for (auto _ : state) {
        intoEmptyStores(
            state, meter,
            [&](Store &target) {
                const auto document = BackupDocument::parseForMerge(text);
                if (!document || !target.db.importByData(*document))
                    state.SkipWithError("import failed");
            },
            [&](Store &target) {
                benchmark::DoNotOptimize(JsonScan::scan(std::string_view(text.constData(), size_t(text.size()))));
                insertFloor(target, *rows);
            });
    }
}
BENCHMARK(BM_ImportIntoEmpty)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two halves of an import of 10,000 wallets: decoding the text (floor:
// the reader's scan of it), and the merge (floor: inserting the rows).
void BM_ImportDecodeOnly(benchmark::State &state)
{
    const QByteArray text = backupText(int(state.range(0)), state);
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { benchmark::DoNotOptimize(BackupDocument::parseForMerge(text)); });
        meter.floor([&] { benchmark::DoNotOptimize(JsonScan::scan(std::string_view(text.constData(), size_t(text.size())))); });
    }
}
BENCHMARK(BM_ImportDecodeOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ImportMergeOnly(benchmark::State &state)
{
    const auto rows = BackupDocument::readMerge(*BackupDocument::parseForMerge(backupText(int(state.range(0)), state)));
    FloorMeter meter(state);
    for (auto _ : state) {
        intoEmptyStores(
            state, meter,
            [&](Store &target) {
                if (!rows || !target.db.mergeWalletsAndGroups(*rows))
                    state.SkipWithError("merge failed");
            },
            [&](Store &target) { insertFloor(target, *rows); });
    }
}
BENCHMARK(BM_ImportMergeOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

// --- the user's export and import, cipher and file included ---------------------

QString tovFile(Store &store)
{
    return store.dir.filePath(QStringLiteral("backup.tov"));
}

// As the export page does: the document read into memory, then encrypted
// into the file as it is written, which replaces the earlier file at once.
void userExport(Store &store, benchmark::State &state)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QSaveFile file(tovFile(store));
    if (!store.db.exportToFile(document) || !file.open(QIODevice::WriteOnly))
        state.SkipWithError("export failed");
    AESUtil::aesEncryptTo(document.data(), kBackupKey, file);
    if (!file.commit())
        state.SkipWithError("the back-up was not written");
}

// The earlier export: the document as UTF-16 text, the whole of it
// encrypted at once, then written.
void userExportWholeCipher(Store &store, benchmark::State &state)
{
    const auto document = store.db.exportToFile();
    const QString text = QString::fromLatin1(WholeBackupCipher::encrypt(document->toUtf8(), kBackupKey.toUtf8()));
    QSaveFile file(tovFile(store));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        state.SkipWithError("the back-up was not written");
}

// The user's export beside the export floor and the cipher's.
template<typename Export>
void userExportAgainstFloor(benchmark::State &state, Export exportBackup)
{
    const QByteArray plain = backupText(int(state.range(0)), state);
    CipherFloor cipher(plain.size());
    againstExportFloor(
        state, [&](Store &store, const QSqlDatabase &) { exportBackup(store, state); }, tovFile,
        [&] { cipher.encrypt(plain); });
}

void BM_UserExport(benchmark::State &state)
{
    userExportAgainstFloor(state, userExport);
}
BENCHMARK(BM_UserExport)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_UserExportWholeCipherEarlier(benchmark::State &state)
{
    userExportAgainstFloor(state, userExportWholeCipher);
}
BENCHMARK(BM_UserExportWholeCipherEarlier)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// As the import page does: the file read, opened, decoded and merged into
// an empty store.
void BM_UserImport(benchmark::State &state)
{
    Store &source = filled(int(state.range(0)));
    userExport(source, state);
    const QString path = tovFile(source);
    const QByteArray plain = backupText(int(state.range(0)), state);
    const auto rows = BackupDocument::readMerge(*BackupDocument::parseForMerge(plain));
    CipherFloor cipher(plain.size());
    FloorMeter meter(state);
    const auto readFile = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (auto _ : state) {
        intoEmptyStores(
            state, meter,
            [&](Store &target) {
                const auto document = BackupDocument::parseForMerge(AESUtil::aesDecryptUtf8(readFile(), kBackupKey));
                const auto merge = BackupDocument::readMerge(document.value_or(nlohmann::ordered_json()));
                if (!merge || !target.db.mergeWalletsAndGroups(*merge))
                    state.SkipWithError("import failed");
            },
            [&](Store &target) {
                cipher.decrypt(readFile());
                benchmark::DoNotOptimize(JsonScan::scan(std::string_view(plain.constData(), size_t(plain.size()))));
                insertFloor(target, *rows);
            });
    }
}
BENCHMARK(BM_UserImport)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    filledStores().clear();
    benchmark::Shutdown();
    return 0;
}
