// Export and merge import of a store with 1,000 wallets and 10,000
// sent-transfer records (target: each under one second).

#include "store/db_util.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

constexpr int kWallets = 1000;
constexpr int kRecords = 10000;
constexpr int kGroups = 10;

void fill(DBUtil &db)
{
    QList<WalletGroupEntity> groups;
    for (int g = 0; g < kGroups; ++g) {
        WalletGroupEntity group;
        group.groupName = QStringLiteral("Group %1").arg(g);
        group.addTime = QStringLiteral("1700000000000");
        group.walletCount = kWallets / kGroups;
        groups << group;
    }
    if (!db.batchPutAllWalletGroupEntity(groups))
        qFatal("groups not stored");
    QList<CreateWalletEntity> wallets;
    for (int i = 0; i < kWallets; ++i) {
        CreateWalletEntity wallet;
        wallet.name = QStringLiteral("Wallet %1").arg(i);
        wallet.walletAddress = QStringLiteral("N%1").arg(i, 33, 10, QLatin1Char('0'));
        wallet.addTime = wallet.updateTime = QString::number(1700000000000LL + i);
        wallet.groupId = groups[i % kGroups].id;
        wallet.groupName = groups[i % kGroups].groupName;
        wallet.mnemonic = QString(172, QLatin1Char('m'));
        wallet.privateKey = QString(108, QLatin1Char('k'));
        wallet.publicKey = QString(88, QLatin1Char('p'));
        wallets << wallet;
    }
    if (!db.batchPutAllWalletEntity(wallets))
        qFatal("wallets not stored");
    for (int i = 0; i < kRecords; ++i) {
        WalletTransRecordEntity record;
        record.walletAddress = wallets[i % kWallets].walletAddress;
        record.instanceName = QStringLiteral("TOVC");
        record.tokenName = QStringLiteral("TOVC");
        record.tokenId = 1;
        record.hash = QString(64, QLatin1Char('h'));
        record.txTime = QStringLiteral("01/01/2026 00:00:00");
        if (!db.putOneTransRecordEntity(record))
            qFatal("record not stored");
    }
}

struct FilledStore
{
    QTemporaryDir dir;
    DBUtil db;
    FilledStore()
    {
        if (!db.init(dir.path()))
            qFatal("store did not open");
        fill(db);
    }
};

FilledStore &source()
{
    static FilledStore store;
    return store;
}

void BM_Export(benchmark::State &state)
{
    DBUtil &db = source().db;
    for (auto _ : state) {
        auto text = db.exportToFile();
        if (!text)
            state.SkipWithError("export failed");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// A merge into an empty store, which adds every wallet and group.
void BM_ImportIntoEmpty(benchmark::State &state)
{
    const auto document = nlohmann::ordered_json::parse(source().db.exportToFile().value().toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<QTemporaryDir>();
        DBUtil db;
        if (!db.init(target->path()))
            state.SkipWithError("store did not open");
        state.ResumeTiming();
        if (!db.importByData(document))
            state.SkipWithError("import failed");
        state.PauseTiming();
        db.close();
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportIntoEmpty)->Unit(benchmark::kMillisecond);

// A merge of the same document into the store it came from: every row is checked, none added.
void BM_ImportIntoSame(benchmark::State &state)
{
    const auto document = nlohmann::ordered_json::parse(source().db.exportToFile().value().toStdString());
    for (auto _ : state) {
        if (!source().db.importByData(document))
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_ImportIntoSame)->Unit(benchmark::kMillisecond);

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
