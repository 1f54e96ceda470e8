// Build, hash, sign and encode one transfer mail: the work behind every
// send button, beside its floor: what no mail can avoid, one Ed25519 key
// pair from the seed, one signature and the two BLAKE2b digests (the
// transaction's hash text and its sign text), on texts of the mail's sizes.
// Target: a mail at most 1.5 x the floor (x_floor, floor_ratio.h).
#include "core/bytes_util.h"
#include "core/key.h"
#include "core/sign/chain_sign.h"
#include "floor_ratio.h"

#include <benchmark/benchmark.h>

#include <sodium.h>

namespace {

// RFC 8032 test 1 key and its wallet address.
const QString kKeyHex = QStringLiteral(
    "302e020100300506032b657004220420"
    "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QString kFrom = QStringLiteral("NajWP9d2YyU6LRbeQYFRnyvNQVaQ1BCGTu");
const QString kTo = QStringLiteral("NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH");
const QDateTime kTime = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
const ChainSign::SendOptions kOptions{.remarks = QStringLiteral("bench")};

QString mailAt(qint64 height)
{
    return ChainSign::signTxSendToken(kFrom, BigInteger(1000000), kKeyHex, 1, kTime, BigInteger(2500000000), kTo, 1,
                                      height, kOptions);
}

// The texts a real mail hashes, at their real sizes.
struct SignedTexts
{
    QByteArray hashText;
    QByteArray signText;
};

SignedTexts textsOfOneMail()
{
    Key key;
    key.setPrivateKey(BytesUtil::decode0x(kKeyHex));
    const Tx_d tx = ChainSign::newTx(TxType::TRANSFER, 1, 1, kFrom, kTo, BigInteger(2500000000), BigInteger(1000000),
                                     1, TxInputData::newEmptyInputData(), TxOutputService::newOutput(),
                                     TxInputData::newEmptyInputData(), ChainSign::newTransferContext(1), QStringLiteral("bench"),
                                     kTime.toMSecsSinceEpoch(), key);
    Tx_d unsignedTx = tx;
    unsignedTx.output.reset();
    return {unsignedTx.toHashString().toUtf8(), unsignedTx.toSenderSignString().toUtf8()};
}

// The floor: one key pair from the seed, the two digests, one signature.
void signFloor(const SignedTexts &texts, const QByteArray &seed)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(publicKey, secretKey, reinterpret_cast<const unsigned char *>(seed.constData()));
    benchmark::DoNotOptimize(BytesUtil::black2b256(texts.hashText));
    const QByteArray digest = BytesUtil::black2b256(texts.signText);
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(digest.constData()),
                         size_t(digest.size()), secretKey);
    benchmark::DoNotOptimize(signature);
    benchmark::ClobberMemory();
}

void BM_SignTransferMail(benchmark::State &state)
{
    const SignedTexts texts = textsOfOneMail();
    const QByteArray seed = QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    qint64 height = 1;
    FloorMeter meter(state);
    for (auto _ : state) {
        meter.work([&] {
            QString mail = mailAt(height++);
            benchmark::DoNotOptimize(mail);
        });
        meter.floor([&] { signFloor(texts, seed); });
    }
    state.counters["hash_text_bytes"] = double(texts.hashText.size());
    state.counters["sign_text_bytes"] = double(texts.signText.size());
}
BENCHMARK(BM_SignTransferMail)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
