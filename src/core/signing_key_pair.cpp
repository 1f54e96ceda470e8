/*
 * Derives an Ed25519 key pair from a seed, signs messages with it and wipes the secret key at the
 * end.
 */
#include "core/signing_key_pair.h"

#include "core/bytes_util.h"
#include "core/core_error.h"

#include <cstring>

SigningKeyPair::SigningKeyPair(const QByteArray &seed)
{
    // libsodium takes the seed as a bare pointer and reads 32 bytes, so the length has to be
    // checked first.
    if (seed.size() != crypto_sign_SEEDBYTES)
        throw CoreError(QStringLiteral("An Ed25519 seed has 32 bytes."));
    BytesUtil::ensureSodium();
    crypto_sign_seed_keypair(m_publicKey, m_secretKey, reinterpret_cast<const unsigned char *>(seed.constData()));
}

SigningKeyPair::~SigningKeyPair()
{
    // Unlike a plain memset, this call is not dropped by the optimizer.
    sodium_memzero(m_secretKey, sizeof m_secretKey);
}

QByteArray SigningKeyPair::rawPublicKey() const
{
    return QByteArray(reinterpret_cast<const char *>(m_publicKey), sizeof m_publicKey);
}

QByteArray SigningKeyPair::sign(const QByteArray &message) const
{
    // Holds the 64-byte signature followed by the 32-byte public key, 96 bytes in all; both parts
    // are written below, so no initial fill is needed.
    QByteArray out(crypto_sign_BYTES + crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    auto *signature = reinterpret_cast<unsigned char *>(out.data());
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(message.constData()),
                         size_t(message.size()), m_secretKey);
    std::memcpy(signature + crypto_sign_BYTES, m_publicKey, sizeof m_publicKey);
    return out;
}
