/*
 * Builds address texts from public keys, checks typed ones, and writes and reads the JSON wallet
 * record. Words give a seed and the seed a raw private key; that path and the PKCS#8 one both end
 * in recordOfKey, which adds the key texts and the three addresses. checkAddress takes apart the
 * same layout that generateAddress puts together. The returned record holds the private key and
 * any words in clear, so callers have to treat it as a secret.
 */
#include "core/wallet.h"

#include "core/bip44.h"
#include "core/bytes_util.h"
#include "core/json/json_encoder.h"
#include "core/json/qt_json.h"
#include "core/key.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"

#include <QJsonObject>

namespace Wallet {

namespace {

struct RecordFields
{
    QString language;
    QString mnemonic;
    QString seedHex;
    QString privateKeyHex;
    QString publicKeyHex;
    QString walletAddress;
    QString appAddress;
    QString minerAddress;
};

// One member a line, CR LF after every line, the members in fixed order.
QString writeRecord(const RecordFields &f)
{
    const QString eol = QStringLiteral("\r\n");
    QString out = u'{' + eol;
    out += QStringLiteral(" \"version\":1,") + eol;
    out += QStringLiteral(" \"language\":") + JsonEncoder::quote(f.language) + u',' + eol;
    out += QStringLiteral(" \"mnemonic\":") + JsonEncoder::quote(f.mnemonic) + u',' + eol;
    out += QStringLiteral(" \"seed\":") + JsonEncoder::quote(f.seedHex) + u',' + eol;
    out += QStringLiteral(" \"index\":0,") + eol;
    out += QStringLiteral(" \"privateKey\":") + JsonEncoder::quote(f.privateKeyHex) + u',' + eol;
    out += QStringLiteral(" \"publicKey\":") + JsonEncoder::quote(f.publicKeyHex) + u',' + eol;
    out += QStringLiteral(" \"walletAddress\":") + JsonEncoder::quote(f.walletAddress) + u',' + eol;
    out += QStringLiteral(" \"appAddress\":") + JsonEncoder::quote(f.appAddress) + u',' + eol;
    // The last member takes no comma, so a member added after it needs one put here.
    out += QStringLiteral(" \"minerAddress\":") + JsonEncoder::quote(f.minerAddress) + eol;
    out += u'}' + eol;
    return out;
}

// The four bytes after an address's payload: the start of its double SHA-256.
QByteArray checksumOf(const QByteArray &payload)
{
    return BytesUtil::sha256(BytesUtil::sha256(payload)).left(4);
}

// Encodes key and writes its record.
QString recordOfKey(const Key &key, RecordFields fields)
{
    QByteArray privateKey = key.genPrivateKey();
    const QByteArray publicKey = key.genPublicKey();
    fields.privateKeyHex = BytesUtil::convertDataToHexStr(privateKey);
    fields.publicKeyHex = BytesUtil::convertDataToHexStr(publicKey);
    fields.walletAddress = generateWalletAddress(publicKey);
    fields.appAddress = generateDAppAddress(publicKey);
    fields.minerAddress = generateMinerAddress(publicKey);
    // The record is built before the wipes, because it is made from the strings they clear. The
    // public key and the addresses are not secret and are left alone.
    const QString record = writeRecord(fields);
    SecureWipe::wipe(privateKey);
    SecureWipe::wipe(fields.privateKeyHex);
    SecureWipe::wipe(fields.seedHex);
    SecureWipe::wipe(fields.mnemonic);
    return record;
}

}

QString generateAddress(int version, const QByteArray &publicKey)
{
    // One version byte and the 20-byte hash make a 21-byte payload, and the checksum brings it to
    // 25 bytes before the Base58 step. A wallet address starts from the byte 53.
    QByteArray payload(1, char(version));
    payload += BytesUtil::h160(publicKey);
    return BytesUtil::encBase58(payload + checksumOf(payload));
}

// The order of the tests matters: decBase58 gets only text that isBase58 accepted, so its result
// is used without asking whether there is one, and the first byte is read after the size is known
// to be 25. A DApp address (first byte 23) checked against 53 is reported as WrongVersion without
// its checksum being looked at.
AddressProblem checkAddress(const QString &text, int version)
{
    constexpr qsizetype kAddressCharacters = 34;
    constexpr qsizetype kPayloadBytes = 21;   // version and hash
    if (!BytesUtil::isBase58(text))
        return AddressProblem::NotBase58;
    if (text.size() != kAddressCharacters)
        return AddressProblem::WrongLength;
    const auto bytes = BytesUtil::decBase58(text);
    // 34 digits never make more than 25 bytes; fewer are a number below
    // every version's.
    if (bytes->size() != kPayloadBytes + 4 || uchar(bytes->at(0)) != version)
        return AddressProblem::WrongVersion;
    const QByteArray payload = bytes->left(kPayloadBytes);
    if (checksumOf(payload) != bytes->mid(kPayloadBytes))
        return AddressProblem::ChecksumMismatch;
    return AddressProblem::None;
}

QString addressProblemKey(AddressProblem problem)
{
    switch (problem) {
    case AddressProblem::None:
        break;
    case AddressProblem::NotBase58:
        return QStringLiteral("address_not_base58");
    case AddressProblem::WrongLength:
        return QStringLiteral("address_wrong_length");
    case AddressProblem::WrongVersion:
        return QStringLiteral("address_wrong_version");
    case AddressProblem::ChecksumMismatch:
        return QStringLiteral("address_checksum_mismatch");
    }
    return {};
}

QString addressFieldProblemKey(const QString &fieldText)
{
    // Emptiness is tested before trimming. A field of blanks only is therefore not treated as
    // empty: it trims to "", which cannot have 34 characters, and so gets a problem key.
    return fieldText.isEmpty() ? QString() : addressProblemKey(checkAddress(fieldText.trimmed()));
}

QString generateWalletAddress(const QByteArray &publicKey)
{
    return generateAddress(WalletAddressVersion, publicKey);
}

QString generateDAppAddress(const QByteArray &publicKey)
{
    return generateAddress(DAppAddressVersion, publicKey);
}

QString generateMinerAddress(const QByteArray &publicKey)
{
    return generateAddress(MinerAddressVersion, publicKey);
}

QString generateWithWords(const QString &words, const QString &passphrase)
{
    QByteArray seed = MnemonicGenerator::getSeedFromWordlist(words, passphrase);
    const QString record = generateWithSeed(seed, words);
    SecureWipe::wipe(seed);
    return record;
}

// The key comes from the seed alone and words are only copied into the record, so the caller must
// pass words that belong to the seed.
QString generateWithSeed(const QByteArray &seed, const QString &words)
{
    QByteArray raw = Bip44::walletPrivateKey(seed);
    Key key;
    key.fromRawPrivateKey(raw);
    SecureWipe::wipe(raw);
    RecordFields fields;
    fields.language = MnemonicGenerator::getLanguageName();
    fields.mnemonic = words;
    fields.seedHex = BytesUtil::convertDataToHexStr(seed);
    return recordOfKey(key, std::move(fields));
}

QString generateWithPrivateKey(const QByteArray &pkcs8)
{
    Key key;
    // Default fields leave language, mnemonic and seed as empty strings, so the record has the
    // same members as one made from words.
    return key.fromPkcs8(pkcs8) ? recordOfKey(key, RecordFields()) : QString();
}

WalletRecord::~WalletRecord()
{
    SecureWipe::wipe(mnemonic);
    SecureWipe::wipe(privateKey);
}

std::optional<WalletRecord> WalletRecord::parse(const QString &json)
{
    QByteArray utf8 = json.toUtf8();
    const std::optional<QJsonObject> parsed = QtJson::parseObject(utf8);
    // Wiped before the result is tested, so that a text that fails to parse has its UTF-8 bytes
    // cleared too.
    SecureWipe::wipe(utf8);
    if (!parsed)
        return std::nullopt;
    const QJsonObject &object = *parsed;
    WalletRecord record;
    record.mnemonic = object.value(QStringLiteral("mnemonic")).toString();
    record.privateKey = object.value(QStringLiteral("privateKey")).toString();
    record.publicKey = object.value(QStringLiteral("publicKey")).toString();
    record.walletAddress = object.value(QStringLiteral("walletAddress")).toString();
    record.appAddress = object.value(QStringLiteral("appAddress")).toString();
    record.minerAddress = object.value(QStringLiteral("minerAddress")).toString();
    // toString gives "" for a member that is absent or not a string, so this test covers both
    // cases. A missing mnemonic, private key or other address does not refuse the record.
    if (record.publicKey.isEmpty() || record.walletAddress.isEmpty())
        return std::nullopt;
    return record;
}

}
