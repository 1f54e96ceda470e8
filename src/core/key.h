#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

class SigningKeyPair;

// An Ed25519 key holder: filled once (from a derivation seed, from a raw
// private key, or with a PKCS#8 private key for signing), then encoded or
// used to sign. Its secrets are wiped when it goes away.
class Key
{
public:
    Key() = default;
    Key(const Key &) = default;
    Key(Key &&) = default;
    Key &operator=(const Key &) = default;
    Key &operator=(Key &&) = default;
    ~Key();

    // privateKey = seed; publicKey = 0x00 + the Ed25519 public key (33 bytes).
    // Throws CoreError unless the seed has 32 bytes.
    void ed25519Keypair(const QByteArray &seed);
    // privateKey and rawPrivateKey = raw; publicKey and rawPublicKey = the
    // 32-byte Ed25519 public key. Throws CoreError unless raw has 32 bytes.
    void fromRawPrivateKey(const QByteArray &raw);
    // fromRawPrivateKey of the seed inside a PKCS#8 Ed25519 key; false, with
    // nothing changed, when pkcs8 is not such a key (see isPkcs8Key).
    bool fromPkcs8(const QByteArray &pkcs8);

    // PKCS#8 form of the raw private key (48 bytes for 32); empty when the
    // raw key is too long for the one-byte DER lengths.
    QByteArray genPrivateKey() const;
    // SubjectPublicKeyInfo form of the raw public key (44 bytes for 32).
    QByteArray genPublicKey() const;
    // The same form of any raw public key, e.g. one taken from a signature.
    static QByteArray publicKeyInfo(const QByteArray &rawPublicKey);

    // The 64-byte Ed25519 signature of message followed by the 32-byte public
    // key, made with the PKCS#8 key held in privateKey; nothing when that is
    // not the 48-byte form.
    std::optional<QByteArray> sign(const QByteArray &message) const;
    // The key pair of the PKCS#8 key held in privateKey, made once for
    // several uses; null when that is not the 48-byte form.
    std::unique_ptr<SigningKeyPair> signingKeyPair() const;

    // True for the 48-byte PKCS#8 form of an Ed25519 key: its outer and inner
    // DER lengths agree with its size.
    static bool isPkcs8Key(const QByteArray &bytes);
    // The 32-byte seed inside the PKCS#8 form; call after isPkcs8Key.
    static QByteArray rawFromPkcs8(const QByteArray &pkcs8);

    const QByteArray &privateKey() const { return m_privateKey; }
    void setPrivateKey(const QByteArray &bytes) { m_privateKey = bytes; }
    const QByteArray &publicKey() const { return m_publicKey; }
    const QByteArray &rawPrivateKey() const { return m_rawPrivateKey; }
    const QByteArray &rawPublicKey() const { return m_rawPublicKey; }

    // The 32-byte Ed25519 public key of a 32-byte seed (throws otherwise).
    static QByteArray publicKeyOfSeed(const QByteArray &seed);

private:
    QByteArray m_privateKey;
    QByteArray m_publicKey;
    QByteArray m_rawPrivateKey;
    QByteArray m_rawPublicKey;
};
