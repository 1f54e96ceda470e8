#include "core/key.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/signing_key_pair.h"

namespace {

constexpr int kPkcs8Bytes = 48;
constexpr int kPkcs8PrefixBytes = 16;
// 1.3.101.112, Ed25519
constexpr char kEd25519Oid[] = {0x06, 0x03, 0x2B, 0x65, 0x70};

QByteArray derPrefix(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out.append(char(b));
    return out;
}

}

Key::~Key()
{
    SecureWipe::wipe(m_privateKey);
    SecureWipe::wipe(m_rawPrivateKey);
}

QByteArray Key::publicKeyOfSeed(const QByteArray &seed)
{
    return SigningKeyPair(seed).rawPublicKey();
}

void Key::ed25519Keypair(const QByteArray &seed)
{
    const QByteArray pub = publicKeyOfSeed(seed);
    m_privateKey = seed;
    m_publicKey = QByteArray(1, '\0') + pub;
}

void Key::fromRawPrivateKey(const QByteArray &raw)
{
    const QByteArray pub = publicKeyOfSeed(raw);
    m_privateKey = raw;
    m_rawPrivateKey = raw;
    m_publicKey = pub;
    m_rawPublicKey = pub;
}

bool Key::fromPkcs8(const QByteArray &pkcs8)
{
    if (!isPkcs8Key(pkcs8))
        return false;
    QByteArray raw = rawFromPkcs8(pkcs8);
    fromRawPrivateKey(raw);
    SecureWipe::wipe(raw);
    return true;
}

QByteArray Key::genPrivateKey() const
{
    const int n = int(m_rawPrivateKey.size());
    if (n + kPkcs8PrefixBytes > 256)
        return QByteArray();
    QByteArray der = derPrefix({0x30, n + 14, 0x02, 0x01, 0x00, 0x30, 0x05});
    der.append(kEd25519Oid, sizeof kEd25519Oid);
    der.append(derPrefix({0x04, n + 2, 0x04, n}));
    der.append(m_rawPrivateKey);
    return der;
}

QByteArray Key::genPublicKey() const
{
    return publicKeyInfo(m_rawPublicKey);
}

QByteArray Key::publicKeyInfo(const QByteArray &rawPublicKey)
{
    const int n = int(rawPublicKey.size());
    QByteArray der = derPrefix({0x30, n + 10, 0x30, 0x05});
    der.append(kEd25519Oid, sizeof kEd25519Oid);
    der.append(derPrefix({0x03, n + 1, 0x00}));
    der.append(rawPublicKey);
    return der;
}

bool Key::isPkcs8Key(const QByteArray &bytes)
{
    // Only the 48-byte form holds a 32-byte seed; other sizes that satisfy the
    // length bytes are refused here rather than failing later.
    const qsizetype size = bytes.size();
    return size == kPkcs8Bytes && uchar(bytes.at(1)) + 2 == size
           && uchar(bytes.at(15)) == size - kPkcs8PrefixBytes;
}

QByteArray Key::rawFromPkcs8(const QByteArray &pkcs8)
{
    return pkcs8.mid(kPkcs8PrefixBytes);
}

std::unique_ptr<SigningKeyPair> Key::signingKeyPair() const
{
    if (!isPkcs8Key(m_privateKey))
        return nullptr;
    QByteArray seed = rawFromPkcs8(m_privateKey);
    auto pair = std::make_unique<SigningKeyPair>(seed);
    SecureWipe::wipe(seed);
    return pair;
}

std::optional<QByteArray> Key::sign(const QByteArray &message) const
{
    const auto pair = signingKeyPair();
    if (!pair)
        return std::nullopt;
    return pair->sign(message);
}
