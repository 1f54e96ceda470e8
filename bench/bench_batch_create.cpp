// A batch of 100 wallets derived on two worker threads, as batch creation
// runs them (each: words -> seed -> key -> addresses, secrets encrypted),
// beside its floor, 100 PBKDF2 runs on the same two threads. Wall time: the
// target is under 0.5 s for the batch on 2 cores.
#include "core/aes_util.h"
#include "core/bytes_util.h"
#include "floor_ratio.h"
#include "wallets/batch_wallets.h"

#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

namespace {

const QString kWords = QStringLiteral(
        "legal winner thank year wave sausage worth useful legal winner thank yellow");
constexpr int kBatch = 100;

template<typename Job>
void runOnPool(QThreadPool &pool, Job job)
{
    QList<QFuture<void>> runs;
    for (int i = 0; i < kBatch; ++i)
        runs << QtConcurrent::run(&pool, [job, i] { job(i); });
    for (QFuture<void> &run : runs)
        run.waitForFinished();
}

void BM_Batch100TwoCores(benchmark::State &state)
{
    AESUtil::setIv(QByteArrayLiteral("0123456789abcdef"));
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    const QByteArray salt("mnemonic");
    FloorMeter meter(state, FloorMeter::Clock::Wall);
    for (auto _ : state) {
        meter.work([&] {
            runOnPool(pool, [](int i) {
                benchmark::DoNotOptimize(BatchWallets::derive({i, QStringLiteral("B"), QStringLiteral("Batch-pass1"), kWords}));
            });
        });
        meter.floor([&] {
            runOnPool(pool, [&salt](int) { benchmark::DoNotOptimize(BytesUtil::pdkdf2sha512(kWords, salt)); });
        });
    }
}
BENCHMARK(BM_Batch100TwoCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
