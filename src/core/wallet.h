#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A wallet's three addresses and the wallet record text that key derivation
// hands back to the screens that store a new or restored wallet.
namespace Wallet {

enum AddressVersion : int {
    WalletAddressVersion = 53,
    DAppAddressVersion = 23,
    MinerAddressVersion = 50,
};

// Base58 of version, h160(publicKey) and a 4-byte double-SHA-256 checksum;
// publicKey is the 44-byte SubjectPublicKeyInfo form.
QString generateAddress(int version, const QByteArray &publicKey);
QString generateWalletAddress(const QByteArray &publicKey);
QString generateDAppAddress(const QByteArray &publicKey);
QString generateMinerAddress(const QByteArray &publicKey);

// The record of a mnemonic and passphrase (key m/44'/902'/0'/0'/0').
// Throws CoreError when the words are refused (count outside 12..24).
QString generateWithWords(const QString &words, const QString &passphrase);
// The record of a 64-byte seed, with words written as "mnemonic".
QString generateWithSeed(const QByteArray &seed, const QString &words);
// The record of a 48-byte PKCS#8 private key, with empty language, mnemonic
// and seed; "" when the bytes are not such a key.
QString generateWithPrivateKey(const QByteArray &pkcs8);

// The members of a wallet record that its readers use.
struct WalletRecord
{
    ~WalletRecord();
    QString mnemonic; // empty for a wallet made from a private key
    QString privateKey;
    QString publicKey;
    QString walletAddress;
    QString appAddress;
    QString minerAddress;

    // Nothing when the text is not a record.
    static std::optional<WalletRecord> parse(const QString &json);
};

}
