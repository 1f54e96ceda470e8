#include "core/aes_util.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/utf8_text.h"

#include <QReadWriteLock>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace {

constexpr int kBlock = 16;
constexpr int kIvBytes = 16;

struct IvHolder
{
    QReadWriteLock lock;
    QByteArray iv;
};

IvHolder &ivHolder()
{
    static IvHolder holder;
    return holder;
}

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
    if (!cipher || (!encrypt && (input.isEmpty() || input.size() % kBlock != 0)))
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return std::nullopt;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (!EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0))
        return std::nullopt;

    QByteArray out(input.size() + kBlock, Qt::Uninitialized);
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    int last = 0;
    const bool ok = EVP_CipherUpdate(ctx.get(), outBytes, &written,
                                     reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()))
                    && EVP_CipherFinal_ex(ctx.get(), outBytes + written, &last);
    if (!ok) {
        SecureWipe::wipe(out);
        return std::nullopt;
    }
    out.truncate(written + last);
    return out;
}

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

}

void AESUtil::setIv(const QByteArray &iv)
{
    IvHolder &holder = ivHolder();
    QWriteLocker locker(&holder.lock);
    holder.iv = iv.size() == kIvBytes ? iv : QByteArray();
}

bool AESUtil::hasIv()
{
    return !configuredIv().isEmpty();
}

QString AESUtil::aesCbcEncrypt(const QString &plaintext, const QString &password)
{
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

QString AESUtil::aesCbcDecrypt(const QString &stored, const QByteArray &key)
{
    const QByteArray iv = configuredIv();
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

QByteArray AESUtil::toMd5(const QString &password)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray digest = BytesUtil::md5(utf8);
    const QByteArray hex = digest.toHex();
    SecureWipe::wipe(utf8);
    SecureWipe::wipe(digest);
    return hex;
}

bool AESUtil::isBackupKeyText(const QString &keyText)
{
    return ecbCipherFor(keyText.toUtf8().size()) != nullptr;
}

QString AESUtil::aesEncrypt(const QString &plaintext, const QString &keyText)
{
    QByteArray key = backupKey(keyText);
    const std::optional<QByteArray> cipher =
            runCipher(ecbCipherFor(key.size()), true, key, QByteArray(), plaintext.toUtf8());
    SecureWipe::wipe(key);
    if (!cipher)
        throw CoreError(QStringLiteral("The back-up could not be encrypted."));
    return QString::fromLatin1(cipher->toBase64());
}

QString AESUtil::aesDecrypt(const QString &base64, const QString &keyText)
{
    QByteArray key = backupKey(keyText);
    const auto cipher = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    std::optional<QByteArray> plain;
    if (cipher)
        plain = runCipher(ecbCipherFor(key.size()), false, key, QByteArray(), *cipher);
    SecureWipe::wipe(key);
    if (!plain)
        throw CoreError(QStringLiteral("The back-up file is damaged or the password is wrong."));
    const std::optional<QString> text = Utf8Text::decodeStrict(*plain);
    if (!text)
        throw CoreError(QStringLiteral("The back-up file is damaged or the password is wrong."));
    return *text;
}

QString AESUtil::encryptBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
