// What one wallet costs: words -> seed -> key -> three addresses, against
// the PBKDF2 step alone (the floor), and one Ed25519 signature.
#include "core/bytes_util.h"
#include "core/key.h"
#include "core/wallet.h"

#include <benchmark/benchmark.h>

namespace {

const QString kWords = QStringLiteral(
        "legal winner thank year wave sausage worth useful legal winner thank yellow");

void BM_WholeWallet(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Wallet::generateWithWords(kWords, QString()));
}
BENCHMARK(BM_WholeWallet)->Unit(benchmark::kMicrosecond);

void BM_RawPbkdf2(benchmark::State &state)
{
    const QByteArray salt("mnemonic");
    for (auto _ : state)
        benchmark::DoNotOptimize(BytesUtil::pdkdf2sha512(kWords, salt));
}
BENCHMARK(BM_RawPbkdf2)->Unit(benchmark::kMicrosecond);

void BM_Ed25519Sign(benchmark::State &state)
{
    Key raw;
    raw.fromRawPrivateKey(QByteArray(32, '\x42'));
    Key signer;
    signer.setPrivateKey(raw.genPrivateKey());
    const QByteArray digest(32, '\x17'); // transactions sign a 32-byte BLAKE2b digest
    for (auto _ : state)
        benchmark::DoNotOptimize(signer.sign(digest));
}
BENCHMARK(BM_Ed25519Sign)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
