// Build, hash, sign and encode one transfer mail: the work behind every
// send button. Target: well under 100 microseconds on one core.
#include "core/sign/chain_sign.h"

#include <benchmark/benchmark.h>

namespace {

// RFC 8032 test 1 key and its wallet address.
const QString kKeyHex = QStringLiteral(
    "302e020100300506032b657004220420"
    "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QString kFrom = QStringLiteral("NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu");
const QString kTo = QStringLiteral("NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH");

void BM_SignTransferMail(benchmark::State &state)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const BigInteger value(2500000000);
    const BigInteger gas(1000000);
    qint64 height = 1;
    for (auto _ : state) {
        QString mail = ChainSign::signTxSendToken(kFrom, gas, kKeyHex, 1, time, value, kTo, 1, height++,
                                                  {.remarks = QStringLiteral("bench")});
        benchmark::DoNotOptimize(mail);
    }
}
BENCHMARK(BM_SignTransferMail)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
