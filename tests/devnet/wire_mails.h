#pragma once

#include "mail_codec.h"
#include "net/test_wallets.h"

#include <sodium.h>

#include <QByteArray>

#include <array>
#include <functional>
#include <string>

// Mails as they travel, built and changed at the JSON level with the
// chain's codec, for tests of what the chain takes and refuses.
namespace WireMails {

using MailCodec::Json;

// The Ed25519 key pair of a test wallet: its PKCS#8 key ends with the seed.
struct KeyPair
{
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

inline KeyPair keyPairOf(const TestWallet &wallet)
{
    const QByteArray pkcs8 = QByteArray::fromHex(wallet.privateKeyHex.toLatin1());
    KeyPair pair;
    crypto_sign_seed_keypair(pair.publicKey.data(), pair.secretKey.data(),
                             reinterpret_cast<const unsigned char *>(pkcs8.constData()) + pkcs8.size() - 32);
    return pair;
}

inline std::string hexOf(const unsigned char *bytes, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)).toHex().toStdString();
}

// "0x", the signature by `signer` of the transaction's sign text, and `key`.
inline std::string senderSign(const MailCodec::Tx &tx, const KeyPair &signer, const KeyPair &key)
{
    const std::string text = MailCodec::senderSignText(tx);
    std::array<unsigned char, 32> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char *>(text.data()),
                       text.size(), nullptr, 0);
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, digest.data(), digest.size(), signer.secretKey.data());
    return "0x" + hexOf(signature.data(), signature.size()) + hexOf(key.publicKey.data(), key.publicKey.size());
}

inline std::string senderSign(const std::string &body, const KeyPair &signer, const KeyPair &key)
{
    return senderSign(MailCodec::readTx(body), signer, key);
}

// The mail with its body replaced and its own hash made again, so only
// the body can be at fault.
inline std::string rewrapped(const std::string &mailText, const std::string &body)
{
    Json mail = Json::parse(mailText);
    MailCodec::Mail fields;
    fields.mailType = "MSG_SEND_TX";
    fields.body = body;
    mail["body"] = body;
    mail["hash"] = MailCodec::hashOf(MailCodec::mailHashText(fields));
    return mail.dump();
}

// The mail with its transaction's JSON changed.
inline std::string withTx(const std::string &mailText, const std::function<void(Json &)> &change)
{
    Json tx = Json::parse(Json::parse(mailText)["body"].get<std::string>());
    change(tx);
    return rewrapped(mailText, tx.dump());
}

// The mail with its transaction's context written as `context` (as text,
// so a member can be written twice), hashed and signed again by `signer`:
// only the context can be at fault.
inline std::string withContext(const std::string &mailText, const std::string &context, const KeyPair &signer)
{
    Json tx = Json::parse(Json::parse(mailText)["body"].get<std::string>());
    MailCodec::Tx fields = MailCodec::readTx(tx.dump());
    fields.contextText = context;
    fields.hash = MailCodec::hashOf(MailCodec::txHashText(fields));
    tx["context"] = context;
    tx["hash"] = fields.hash;
    tx["senderSign"] = senderSign(fields, signer, signer);
    return rewrapped(mailText, tx.dump());
}

}
