#pragma once

#include <QByteArray>

#include <sodium.h>

// An Ed25519 key pair made once from its 32-byte seed, for signing several
// messages (or checking whose key it is and then signing) without deriving
// it again. Its secret half is wiped when it goes away; it is never copied.
class SigningKeyPair
{
public:
    // Throws CoreError unless the seed has 32 bytes.
    explicit SigningKeyPair(const QByteArray &seed);
    ~SigningKeyPair();
    SigningKeyPair(const SigningKeyPair &) = delete;
    SigningKeyPair &operator=(const SigningKeyPair &) = delete;

    QByteArray rawPublicKey() const;
    // The 64-byte signature of message followed by the 32-byte public key.
    QByteArray sign(const QByteArray &message) const;

private:
    unsigned char m_publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char m_secretKey[crypto_sign_SECRETKEYBYTES];
};
