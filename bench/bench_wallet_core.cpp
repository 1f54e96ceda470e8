// What one wallet costs: words -> seed -> key -> three addresses, beside its
// floor, the PBKDF2 step alone; and one Ed25519 signature through Key beside
// libsodium's key pair and signature. Each reports x_floor (floor_ratio.h).
#include "core/bytes_util.h"
#include "core/key.h"
#include "core/wallet.h"
#include "floor_ratio.h"

#include <benchmark/benchmark.h>

#include <sodium.h>

namespace {

const QString kWords = QStringLiteral(
        "legal winner thank year wave sausage worth useful legal winner thank yellow");

void BM_WholeWallet(benchmark::State &state)
{
    const QByteArray salt("mnemonic");
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { benchmark::DoNotOptimize(Wallet::generateWithWords(kWords, QString())); });
        meter.floor([&] { benchmark::DoNotOptimize(BytesUtil::pdkdf2sha512(kWords, salt)); });
    }
}
BENCHMARK(BM_WholeWallet)->Unit(benchmark::kMicrosecond);

void BM_Ed25519Sign(benchmark::State &state)
{
    const QByteArray seed(32, '\x42');
    Key raw;
    raw.fromRawPrivateKey(seed);
    Key signer;
    signer.setPrivateKey(raw.genPrivateKey());
    const QByteArray digest(32, '\x17'); // transactions sign a 32-byte BLAKE2b digest
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] { benchmark::DoNotOptimize(signer.sign(digest)); });
        meter.floor([&] {
            unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
            unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
            unsigned char signature[crypto_sign_BYTES];
            crypto_sign_seed_keypair(publicKey, secretKey, reinterpret_cast<const unsigned char *>(seed.constData()));
            crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(digest.constData()),
                                 size_t(digest.size()), secretKey);
            benchmark::DoNotOptimize(signature);
            benchmark::ClobberMemory();
        });
    }
}
BENCHMARK(BM_Ed25519Sign)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
