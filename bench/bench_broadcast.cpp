// One broadcast round trip to the local chain on loopback: the multipart
// POST of a signed mail through Apis, the node's checks (hashes, Ed25519
// signature, key, height, funds) and the answer read into its record,
// beside its floor, one GET of the gas fee on the same client (x_floor,
// floor_ratio.h). Signing happens outside the timed part.

#include "core/sign/chain_sign.h"
#include "core/wallet.h"
#include "devnet_process.h"
#include "floor_ratio.h"
#include "net/apis.h"
#include "net/http_util.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

namespace {

DevnetProcess *g_devnet = nullptr;

void BM_BroadcastRoundTrip(benchmark::State &state)
{
    const Json record = Json::parse(
        Wallet::generateWithWords(QStringLiteral("abandon abandon abandon abandon abandon abandon abandon abandon "
                                                 "abandon abandon abandon about"),
                                  {})
            .toStdString());
    const QString from = QString::fromStdString(record["walletAddress"].get<std::string>());
    const QString key = QString::fromStdString(record["privateKey"].get<std::string>());
    g_devnet->admin(QStringLiteral("/admin/faucet"),
                    {{"address", from.toStdString()}, {"units", std::int64_t(1) << 50}});

    // Its floor: the cheapest read, one GET of the gas fee, on the same client.
    const auto gasRead = [&state] {
        QEventLoop loop;
        bool ok = false;
        Apis::getGas(1).then([&](NetResult<qint64> answer) {
            ok = answer.ok();
            loop.quit();
        });
        loop.exec();
        if (!ok)
            state.SkipWithError("the devnet refused the read");
    };
    static qint64 height = 0;
    FloorMeter meter(state, FloorMeter::Clock::Wall);
    for (auto _ : state) {
        state.PauseTiming();
        const QString mail = ChainSign::signTxSendToken(from, 1000000, key, 1, QDateTime::currentDateTimeUtc(), 1,
                                                        QStringLiteral("NBenchReceiverBenchReceiverBench12"), 1,
                                                        ++height);
        state.ResumeTiming();

        bool accepted = false;
        meter.work([&] {
            QEventLoop loop;
            Apis::broadcastMailTx(1, mail).then([&](NetResult<BroadcastMailTxEntity> answer) {
                accepted = answer.ok() && answer.value().isAccepted();
                loop.quit();
            });
            loop.exec();
        });
        if (!accepted) {
            state.SkipWithError("the devnet refused the mail");
            break;
        }
        meter.floor(gasRead);
    }
}
BENCHMARK(BM_BroadcastRoundTrip)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DevnetProcess devnet;
    QString error;
    if (!devnet.start(&error) || !devnet.applyConfiguration(&error)) {
        fprintf(stderr, "bench_broadcast: %s\n", qPrintable(error));
        return 1;
    }
    g_devnet = &devnet;
    HttpUtil::init();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
