/*
 * Computes and compares the signs given to pages through a chain of keys: keyOf turns the private
 * key into the wallet's key, originKey narrows that to one origin, and sign runs the fields under
 * the result. Both keys are 32-byte HMAC outputs, and wiping them is left to the caller.
 */
#include "bridge/bridge_sign.h"

#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"

#include <sodium.h>

namespace {

// Keeps the sign key apart from every other use of the private key.
constexpr char kKeyLabel[] = "corvid/bridge-sign-key/v1";
// Before the origin's key text; its closing NUL is part of the input.
constexpr char kOriginLabel[] = "origin";

QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    crypto_auth_hmacsha256_state state;
    QByteArray mac(crypto_auth_hmacsha256_BYTES, Qt::Uninitialized);
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()));
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(message.constData()),
                                  (unsigned long long)message.size());
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char *>(mac.data()));
    SecureWipe::wipe(&state, sizeof state);
    return mac;
}

}

namespace BridgeSign {

QFuture<QByteArray> keyOf(const WalletSecrets &wallet, const QString &password)
{
    return WalletPwdUtil::getDecryptPriKey(wallet, password).then([](QString privateKeyHex) {
        QByteArray hex = privateKeyHex.toLatin1();
        SecureWipe::wipe(privateKeyHex);
        QByteArray privateKey = QByteArray::fromHex(hex);
        SecureWipe::wipe(hex);
        // Unlike the origin label, this one is hashed without its closing NUL; adding it would
        // change every key and sign.
        QByteArray key = hmac(privateKey, QByteArray(kKeyLabel));
        SecureWipe::wipe(privateKey);
        return key;
    });
}

QByteArray originKey(const QByteArray &walletKey, const QString &origin)
{
    return hmac(walletKey, QByteArray(kOriginLabel, sizeof kOriginLabel) + origin.toUtf8());
}

QString sign(const QByteArray &key, const QStringList &fields)
{
    QByteArray input;
    for (const QString &field : fields) {
        const QByteArray bytes = field.toUtf8();
        const quint32 size = quint32(bytes.size());
        // The length goes in big-endian order: 300 bytes give 0, 0, 1, 44. With it "ab", "c" and
        // "a", "bc" give different inputs, though both join to "abc".
        const char length[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
        input.append(length, 4).append(bytes);
    }
    return QString::fromLatin1(hmac(key, input).toBase64());
}

bool matches(const QString &expected, const QString &given)
{
    const QByteArray a = expected.toUtf8();
    const QByteArray b = given.toUtf8();
    // Sizes are compared first, since sodium_memcmp reads the same count from both buffers.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}
