/*
 * Checks wallet passwords and input texts, and recovers a wallet's private or public key from its
 * encrypted secrets. A password is hashed to an AES key, the stored secret is decrypted with it,
 * and the result counts only if it has the shape of a mnemonic or a PKCS#8 key. The secret then
 * becomes a Key, which must give the wallet's address when that is known. Decryption runs on the
 * calling thread and derivation from words on a worker; a wrong password or a mismatched key is
 * reported through the returned future.
 */
#include "core/wallet_pwd_util.h"

#include "core/aes_util.h"
#include "core/background.h"
#include "core/bip44.h"
#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/key.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"

#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kBackupKeyLength = 24;
constexpr int kMinWords = 12;
constexpr int kMaxWords = 24;

// Anchored at the very start and end (\A, \z): "$" would also match before
// a final line feed.
bool matchesWhole(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

// One character of a line: anything but a line feed, a carriage return or
// the Unicode line and paragraph separators.
const QString kLineCharacter = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");

QRegularExpression anchored(const QString &pattern)
{
    // anchoredPattern puts the pattern in a group between \A and \z, so an alternation inside it
    // would be anchored as a whole.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString withoutHexPrefix(QString key)
{
    // Only a lower-case "0x" is taken off, and only once.
    if (key.startsWith(QStringLiteral("0x")))
        key.remove(0, 2);
    return key;
}

bool isMnemonicShape(const QString &mnemonic)
{
    // Splitting at each single space keeps empty parts, so a double space adds one to the count:
    // 12 words with one double space between them give 13 parts.
    const QStringList parts = mnemonic.split(u' ');
    if (parts.size() < kMinWords || parts.size() > kMaxWords)
        return false;
    // Without a loaded list only the count can be checked.
    if (MnemonicGenerator::dictionaryWords().isEmpty())
        return true;
    for (const QString &part : parts) {
        if (!MnemonicGenerator::isDictionaryWord(part.trimmed()))
            return false;
    }
    return true;
}

bool isPrivateKeyShape(const QString &privateKey)
{
    // Text that cannot be decoded as hex is an ordinary result of a wrong password, so a CoreError
    // here means "wrong shape" and goes no further.
    try {
        QByteArray bytes = BytesUtil::decode0x(withoutHexPrefix(privateKey));
        const bool ok = Key::isPkcs8Key(bytes);
        SecureWipe::wipe(bytes);
        return ok;
    } catch (const CoreError &) {
        return false;
    }
}

// The wallet's secret (private key or mnemonic) opened with password, or
// "" when password does not open it to a secret of the right shape.
QString openSecret(const WalletSecrets &wallet, const QString &password)
{
    QByteArray key = AESUtil::toMd5(password);
    QString secret = AESUtil::aesCbcDecrypt(wallet.isByKey ? wallet.privateKey : wallet.mnemonic, key);
    SecureWipe::wipe(key);
    // The shape test is what tells a right password from a wrong one. Callers read an empty return
    // as failure, so this relies on wipe leaving the string empty.
    const bool ok = wallet.isByKey ? isPrivateKeyShape(secret) : isMnemonicShape(secret);
    if (!ok)
        SecureWipe::wipe(secret);
    return secret;
}

QString openPassphrase(const WalletSecrets &wallet, const QString &password)
{
    // No stored salt means the wallet has no passphrase. The decrypted text is not tested here; a
    // wrong passphrase shows up later, when the derived key does not give the wallet's address.
    if (wallet.keySalt.isEmpty())
        return QString();
    QByteArray key = AESUtil::toMd5(password);
    const QString passphrase = AESUtil::aesCbcDecrypt(wallet.keySalt, key);
    SecureWipe::wipe(key);
    return passphrase;
}

// The wallet's key (m/44'/902'/0'/0'/0') of its words and passphrase.
Key keyOfWords(const QString &words, const QString &passphrase)
{
    QByteArray seed = MnemonicGenerator::getSeedFromWordlist(words, passphrase);
    QByteArray raw = Bip44::walletPrivateKey(seed);
    SecureWipe::wipe(seed);
    Key key;
    key.fromRawPrivateKey(raw);
    SecureWipe::wipe(raw);
    return key;
}

// The key of the hex text of a PKCS#8 private key ("0x" allowed).
Key keyOfPrivateKeyText(const QString &privateKey)
{
    QByteArray pkcs8 = BytesUtil::decode0x(withoutHexPrefix(privateKey));
    Key key;
    const bool ok = key.fromPkcs8(pkcs8);
    SecureWipe::wipe(pkcs8);
    if (!ok)
        throw CoreError(QStringLiteral("The wallet's key could not be derived."));
    return key;
}

// Throws unless key gives walletAddress; an unknown ("") address is not checked.
void requireKeyOfAddress(const Key &key, const QString &walletAddress)
{
    // The raw key is wrapped by publicKeyInfo first, because addresses are hashed from the 44-byte
    // form and the raw bytes would give a different address.
    if (!walletAddress.isEmpty()
        && Wallet::generateWalletAddress(Key::publicKeyInfo(key.rawPublicKey())) != walletAddress)
        throw CoreError(QStringLiteral("The wallet's stored secrets do not give its address."));
}

// Runs as a QtConcurrent task. The words and passphrase come by value so that the task has strings
// of its own to wipe, and a CoreError thrown here is stored in the future and thrown again when
// the result is read.
QString derivePrivateKey(QString words, QString passphrase, const QString &walletAddress)
{
    Background::requireWorkerThread();
    const Key key = keyOfWords(words, passphrase);
    SecureWipe::wipe(words);
    SecureWipe::wipe(passphrase);
    requireKeyOfAddress(key, walletAddress);
    QByteArray pkcs8 = key.genPrivateKey();
    const QString hex = BytesUtil::convertDataToHexStr(pkcs8);
    SecureWipe::wipe(pkcs8);
    return hex;
}

QString wrongPasswordMessage()
{
    return QStringLiteral("The password does not open this wallet.");
}

}

bool WalletPwdUtil::isCreateWalletPwdValid(const QString &text)
{
    // The three lookaheads each scan from the start without consuming anything, then the last part
    // counts 8 to 20 characters. "Abcdefg1" passes; "abcdefg1" fails for want of a capital.
    static const QRegularExpression pattern =
            anchored(QStringLiteral("(?=.*[0-9])(?=.*[a-z])(?=.*[A-Z])") + kLineCharacter + QStringLiteral("{8,20}"));
    return matchesWhole(pattern, text);
}

bool WalletPwdUtil::isValidWalletAddress(const QString &text)
{
    return Wallet::checkAddress(text) == Wallet::AddressProblem::None;
}

bool WalletPwdUtil::isDappUrlValid(const QString &text)
{
    return text.startsWith(QStringLiteral("http")) || text.startsWith(QStringLiteral("tov"));
}

bool WalletPwdUtil::isPositiveInteger(const QString &text)
{
    // Digits are tested but not the size of the number, so a caller that converts the text must
    // still handle overflow.
    static const QRegularExpression pattern = anchored(QStringLiteral("[0-9]+"));
    return matchesWhole(pattern, text);
}

bool WalletPwdUtil::isUrlValid(const QString &text)
{
    static const QRegularExpression pattern = anchored(QStringLiteral("http") + kLineCharacter + u'*');
    return matchesWhole(pattern, text);
}

bool WalletPwdUtil::isTokenInfoValid(const QString &text)
{
    static const QRegularExpression pattern = anchored(QStringLiteral("[a-zA-Z0-9 ]+"));
    return matchesWhole(pattern, text);
}

QString WalletPwdUtil::generateAESKey(const QString &text)
{
    QString key = text;
    // "abc" is followed by 21 slashes to make 24 characters, while a text of 30 characters loses
    // its last 6.
    if (key.size() < kBackupKeyLength)
        key.append(QString(kBackupKeyLength - key.size(), u'/'));
    return key.left(kBackupKeyLength);
}

QString WalletPwdUtil::checkBackupPassword(const QString &password)
{
    // The length is tested first because generateAESKey would silently cut a longer password. The
    // second test looks at the padded text, which is what the cipher would be keyed with.
    if (password.size() > kBackupKeyLength)
        return QStringLiteral("A back-up password has at most 24 characters.");
    if (!AESUtil::isBackupKeyText(generateAESKey(password)))
        return QStringLiteral("A back-up password must be made of ASCII letters, digits and symbols.");
    return QString();
}

bool WalletPwdUtil::checkWalletPwd(const WalletSecrets &wallet, const QString &password)
{
    QString secret = openSecret(wallet, password);
    const bool ok = !secret.isEmpty();
    SecureWipe::wipe(secret);
    return ok;
}

QFuture<QString> WalletPwdUtil::getDecryptPriKey(const WalletSecrets &wallet, const QString &password)
{
    QString secret = openSecret(wallet, password);
    if (secret.isEmpty())
        return QtFuture::makeExceptionalFuture<QString>(CoreError(wrongPasswordMessage()));
    // A stored key needs no derivation from words, so it is checked right here and returned in a
    // finished future. The catch turns a mismatch into a failed future, so callers handle it just
    // as they handle a failure on the worker.
    if (wallet.isByKey) {
        try {
            requireKeyOfAddress(keyOfPrivateKeyText(secret), wallet.walletAddress);
        } catch (const CoreError &error) {
            SecureWipe::wipe(secret);
            return QtFuture::makeExceptionalFuture<QString>(error);
        }
        return QtFuture::makeReadyFuture(withoutHexPrefix(std::move(secret)));
    }
    QString passphrase = openPassphrase(wallet, password);
    // run stores copies of its arguments before it returns, so the task does not depend on these
    // locals or on wallet still existing.
    QFuture<QString> future = QtConcurrent::run(derivePrivateKey, secret, passphrase, wallet.walletAddress);
    SecureWipe::wipe(secret);
    SecureWipe::wipe(passphrase);
    return future;
}

QFuture<QString> WalletPwdUtil::generatePrivateKey(const QString &words, const QString &saltPwd)
{
    // The empty address switches off the address check, since there is no stored wallet to compare
    // with.
    return QtConcurrent::run(derivePrivateKey, words, saltPwd, QString());
}

QFuture<QString> WalletPwdUtil::getPublicKey(const WalletSecrets &wallet, const QString &password)
{
    QString secret = openSecret(wallet, password);
    if (secret.isEmpty())
        return QtFuture::makeExceptionalFuture<QString>(CoreError(wrongPasswordMessage()));
    const bool byKey = wallet.isByKey;
    QString passphrase = byKey ? QString() : openPassphrase(wallet, password);
    const QString walletAddress = wallet.walletAddress;
    // The captures are copies because the task can outlive wallet and this call, and mutable lets
    // it wipe them. Both kinds of wallet go through the worker here, unlike in getDecryptPriKey.
    QFuture<QString> future = QtConcurrent::run([secret, passphrase, byKey, walletAddress]() mutable {
        Background::requireWorkerThread();
        const Key key = byKey ? keyOfPrivateKeyText(secret) : keyOfWords(secret, passphrase);
        SecureWipe::wipe(secret);
        SecureWipe::wipe(passphrase);
        requireKeyOfAddress(key, walletAddress);
        // This is the same encoding that recordOfKey in wallet.cpp writes as "publicKey", so the
        // two texts can be compared directly.
        return BytesUtil::convertDataToHexStr(key.genPublicKey());
    });
    SecureWipe::wipe(secret);
    SecureWipe::wipe(passphrase);
    return future;
}
