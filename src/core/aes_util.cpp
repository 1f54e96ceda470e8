/*
 * Encrypts and decrypts text with AES in two separate schemes. Stored secrets use CBC with one
 * process-wide IV, which setIv() has to supply first, and pass through runCipher in a single run.
 * Back-ups use ECB under the key text's own bytes and go through one cipher context piece by
 * piece, with aesEncryptTo writing Base64 as it proceeds. Failures throw CoreError, except in
 * aesCbcDecrypt, which answers with an empty string.
 */
#include "core/aes_util.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/utf8_text.h"

#include <QBuffer>
#include <QReadWriteLock>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr int kBlock = 16;
constexpr int kIvBytes = 16;

// The lock guards iv, which setIv() may replace while other threads encrypt.
struct IvHolder
{
    QReadWriteLock lock;
    QByteArray iv;
};

IvHolder &ivHolder()
{
    // Built on first use, so it is ready even for a call made during static initialization.
    static IvHolder holder;
    return holder;
}

// Returns a copy taken under the lock: a later setIv() does not change the IV of a run already
// under way.
QByteArray configuredIv()
{
    IvHolder &holder = ivHolder();
    QReadLocker locker(&holder.lock);
    return holder.iv;
}

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Sizes are in bytes. The null answer for any other size doubles as the test for a usable back-up
// key.
const EVP_CIPHER *ecbCipherFor(qsizetype keyBytes)
{
    switch (keyBytes) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

const EVP_CIPHER *cbcCipherFor(qsizetype keyBytes)
{
    switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

// Runs the whole input through AES with PKCS#7 padding; nothing on any
// failure (a partial block or bad padding when decrypting).
std::optional<QByteArray> runCipher(const EVP_CIPHER *cipher, bool encrypt, const QByteArray &key,
                                    const QByteArray &iv, const QByteArray &input)
{
    // Only decryption refuses empty input: encrypting nothing is valid and gives one 16-byte block
    // of padding.
    if (!cipher || (!encrypt && (input.isEmpty() || input.size() % kBlock != 0)))
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    // OpenSSL is given no IV length and reads 16 bytes for CBC, which is why setIv() keeps no
    // other size.
    const auto *ivBytes = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (!EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0))
        return std::nullopt;

    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plaintext become 32,
    // within the 36 reserved.
    QByteArray out(input.size() + kBlock, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    const bool ok = EVP_CipherUpdate(ctx.get(), outBytes, &written,
                                     reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()))
                    && EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last);
    if (!ok) {
        // After a failed decryption the buffer may already hold plaintext.
        SecureWipe::wipe(out);
        return std::nullopt;
    }
    out.truncate(written + last);
    return out;
}

// The back-up cipher runs over this many plaintext bytes at a time: whole
// AES blocks and whole 3-byte Base64 groups, so that the pieces' texts join
// into the text of the whole.
constexpr qsizetype kPiece = 48 * 1024;
// 49152 bytes are 3072 AES blocks and 16384 Base64 groups, which makes 65536 characters of text
// per piece.
static_assert(kPiece % kBlock == 0 && kPiece % 3 == 0);
constexpr qsizetype kTextPiece = kPiece / 3 * 4;

QString damagedOrWrongKey()
{
    return QStringLiteral("The back-up file is damaged or the password is wrong.");
}

// The UTF-8 bytes are the key itself, without hashing, so there must be 16, 24 or 32 of them.
// Fifteen ASCII letters and one "é" look like 16 characters but make 17 bytes and are refused. The
// caller wipes the key returned.
QByteArray backupKey(const QString &keyText)
{
    QByteArray key = keyText.toUtf8();
    if (!ecbCipherFor(key.size())) {
        SecureWipe::wipe(key);
        throw CoreError(QStringLiteral(
                "The back-up password must be made of ASCII letters, digits and symbols."));
    }
    return key;
}

// The back-up cipher's context under keyText's UTF-8 (wiped here).
std::unique_ptr<EVP_CIPHER_CTX, CtxFree> backupContext(const QString &keyText, bool encrypt)
{
    QByteArray key = backupKey(keyText);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    const bool ready = ctx
                       && EVP_CipherInit_ex(ctx.get(), ecbCipherFor(key.size()), nullptr,
                                            reinterpret_cast<const unsigned char *>(key.constData()), nullptr,
                                            encrypt ? 1 : 0);
    // The context keeps its own expanded key after the init call, so these bytes can go, and they
    // go before the failure below throws.
    SecureWipe::wipe(key);
    if (!ready)
        throw CoreError(encrypt ? QStringLiteral("The back-up could not be encrypted.") : damagedOrWrongKey());
    return ctx;
}

}

void AESUtil::setIv(const QByteArray &iv)
{
    IvHolder &holder = ivHolder();
    QWriteLocker locker(&holder.lock);
    // A wrong size clears the IV instead of keeping the old one: hasIv() then says false,
    // encryption throws and decryption gives an empty string.
    holder.iv = iv.size() == kIvBytes ? iv : QByteArray();
}

bool AESUtil::hasIv()
{
    return !configuredIv().isEmpty();
}

QString AESUtil::aesCbcEncrypt(const QString &plaintext, const QString &password)
{
    // toMd5 gives 32 bytes, which selects AES-256.
    QByteArray key = toMd5(password);
    QByteArray plain = plaintext.toUtf8();
    const QByteArray cipher = aesCbcEncryptData(plain, key);
    SecureWipe::wipe(key);
    SecureWipe::wipe(plain);
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray AESUtil::aesCbcEncryptData(const QByteArray &plaintext, const QByteArray &key)
{
    const QByteArray iv = configuredIv();
    if (iv.isEmpty())
        throw CoreError(QStringLiteral("The stored-secret cipher has no IV configured."));
    const std::optional<QByteArray> out = runCipher(cbcCipherFor(key.size()), true, key, iv, plaintext);
    if (!out)
        throw CoreError(QStringLiteral("The stored-secret cipher needs a 16-, 24- or 32-byte key."));
    return *out;
}

// The key is what toMd5() makes of the password, not the password itself. An empty result means
// either a failure or a stored empty text; the caller cannot tell which.
QString AESUtil::aesCbcDecrypt(const QString &stored, const QByteArray &key)
{
    const QByteArray iv = configuredIv();
    // Without the abort option, Qt would skip characters that are not Base64 and decode damaged
    // text to something else.
    const auto cipher = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (iv.isEmpty() || !cipher)
        return QString();
    std::optional<QByteArray> plain = runCipher(cbcCipherFor(key.size()), false, key, iv, *cipher);
    if (!plain)
        return QString();
    // Strict: a wrong key that happens to leave valid padding gives bytes
    // that are almost never valid UTF-8.
    std::optional<QString> text = Utf8Text::decodeStrict(*plain);
    SecureWipe::wipe(*plain);
    return text ? *text : QString();
}

// Returns the digest as 32 lowercase hex characters, not as its 16 raw bytes. Text already stored
// was encrypted under this form, so changing it would make that text unreadable.
QByteArray AESUtil::toMd5(const QString &password)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray digest = BytesUtil::md5(utf8);
    const QByteArray hex = digest.toHex();
    SecureWipe::wipe(utf8);
    SecureWipe::wipe(digest);
    return hex;
}

// Applies the same size test as backupKey(), so a text accepted here is not refused there.
bool AESUtil::isBackupKeyText(const QString &keyText)
{
    return ecbCipherFor(keyText.toUtf8().size()) != nullptr;
}

QString AESUtil::aesEncrypt(const QString &plaintext, const QString &keyText)
{
    QByteArray plain = plaintext.toUtf8();
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    // Caught only to wipe the plaintext; the same error then goes on to the caller.
    try {
        aesEncryptTo(plain, keyText, text);
    } catch (const CoreError &) {
        SecureWipe::wipe(plain);
        throw;
    }
    SecureWipe::wipe(plain);
    return QString::fromLatin1(text.data());
}

QString AESUtil::aesDecrypt(const QString &base64, const QString &keyText)
{
    QByteArray plain = aesDecryptUtf8(base64.trimmed().toLatin1(), keyText);
    std::optional<QString> text = Utf8Text::decodeStrict(plain);
    SecureWipe::wipe(plain);
    return *text;   // aesDecryptUtf8 checked it
}

// Earlier pieces are whole blocks, so the context holds nothing back and their Base64 needs no
// "=". 100000 bytes go as 49152, 49152 and 1696; the last gains a 16-byte padding block, and its
// 1712 bytes become 2284 characters.
void AESUtil::aesEncryptTo(QByteArrayView plainUtf8, const QString &keyText, QIODevice &out)
{
    const auto ctx = backupContext(keyText, true);
    QByteArray cipher(kPiece + kBlock, Qt::Uninitialized);
    auto *cipherBytes = reinterpret_cast<unsigned char *>(cipher.data());
    // The last piece, possibly empty, ends with the padding block.
    for (qsizetype from = 0;; from += kPiece) {
        const QByteArrayView piece = plainUtf8.sliced(from, std::min(kPiece, plainUtf8.size() - from));
        // An input of exactly 49152 bytes is a single piece, already the last, and encrypts to
        // 49168 bytes. An empty input also takes one round.
        const bool last = from + kPiece >= plainUtf8.size();
        int written = 0;
        int padding = 0;
        const bool ok = EVP_CipherUpdate(ctx.get(), cipherBytes, &written,
                                         reinterpret_cast<const unsigned char *>(piece.data()), int(piece.size()))
                        && (!last || EVP_CipherFinal_ex(ctx.get(), cipherBytes + written, &padding));
        if (!ok)
            throw CoreError(QStringLiteral("The back-up could not be encrypted."));
        // The raw view avoids copying the ciphertext; toBase64() makes its own text, so the buffer
        // can be reused in the next round.
        const QByteArray text = QByteArray::fromRawData(cipher.constData(), written + padding).toBase64();
        // A short write counts as a failure. Pieces written before it stay in the device, so the
        // caller has to discard the partial output.
        if (out.write(text) != text.size())
            throw CoreError(QStringLiteral("The back-up could not be written: %1").arg(out.errorString()));
        if (last)
            return;
    }
}

// Decodes and decrypts in pieces of 65536 characters into one buffer, and returns the plaintext
// only once the padding and the UTF-8 of the whole have been checked. The caller wipes the result,
// as aesDecrypt() does.
QByteArray AESUtil::aesDecryptUtf8(QByteArrayView fileText, const QString &keyText)
{
    fileText = fileText.trimmed();
    const auto ctx = backupContext(keyText, false);
    // An upper bound: 3 bytes for each 4 characters, 3 more for an incomplete group, and a spare
    // block for the cipher calls.
    QByteArray plain(fileText.size() / 4 * 3 + 3 + kBlock, Qt::Uninitialized);
    auto *plainBytes = reinterpret_cast<unsigned char *>(plain.data());
    qsizetype cipherBytes = 0;
    qsizetype written = 0;
    bool ok = true;
    for (qsizetype from = 0; ok && from < fileText.size(); from += kTextPiece) {
        const QByteArrayView piece = fileText.sliced(from, std::min(kTextPiece, fileText.size() - from));
        // Padding may only end the whole text.
        const bool last = from + kTextPiece >= fileText.size();
        const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromRawData(piece.data(), piece.size()),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray &cipher = decoded.decoded;
        // While decrypting, OpenSSL holds back the latest whole block in case it is the padding. A
        // first full piece therefore yields 49136 bytes, not 49152, and the block held back comes
        // out with the next call.
        int out = 0;
        ok = (last || !piece.contains('=')) && decoded
             && EVP_CipherUpdate(ctx.get(), plainBytes + written, &out,
                                 reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()));
        if (ok) {
            cipherBytes += cipher.size();
            written += out;
        }
    }
    int tail = 0;
    // Rejects an empty text and a cut-off block; the final call then checks the padding and
    // releases what is left of the last block.
    ok = ok && cipherBytes > 0 && cipherBytes % kBlock == 0
         && EVP_CipherFinal_ex(ctx.get(), plainBytes + written, &tail);
    written += tail;
    // Strict: a wrong key that happens to leave valid padding gives bytes
    // that are almost never valid UTF-8.
    if (!ok || !Utf8Text::isWellFormed(QByteArrayView(plain).first(written))) {
        // Pieces decrypted before the failure are in this buffer, so all of it is wiped before the
        // throw.
        SecureWipe::wipe(plain);
        throw CoreError(damagedOrWrongKey());
    }
    plain.truncate(written);
    return plain;
}

// Encodes only: no key is involved, and plain Base64 decoding gives the text back. "abc" becomes
// "YWJj".
QString AESUtil::encryptBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
