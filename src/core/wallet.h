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

// What is wrong with an address text, the first thing found in this order.
// A typed or pasted address is checked whole before anything is sent to it:
// one mistyped character breaks the checksum, and coins sent to such an
// address are lost.
enum class AddressProblem {
    None,
    NotBase58,          // a character outside the Base58 alphabet (0, O, I, l, blanks, signs)
    WrongLength,        // not the 34 characters of an address
    WrongVersion,       // another kind of address (a DApp or miner one), or no address at all
    ChecksumMismatch,   // the last four bytes are not the payload's checksum: a typing error
};
AddressProblem checkAddress(const QString &text, int version = WalletAddressVersion);
// The translation key that tells the user what is wrong; "" for None.
QString addressProblemKey(AddressProblem problem);
// What is wrong with the text of an address field, its outer blanks left
// out, as a translation key; "" for an empty text and for a good address.
QString addressFieldProblemKey(const QString &fieldText);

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
