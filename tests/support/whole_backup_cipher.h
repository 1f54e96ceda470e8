#pragma once

// The data back-up cipher as first written: the whole document through
// AES-ECB at once, then Base64 of the whole. The file format the wallet's
// piecewise cipher (AESUtil) must keep to the byte; tests and the cipher
// fuzzer hold it against this.

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace WholeBackupCipher {

namespace Detail {

inline const EVP_CIPHER *cipherFor(qsizetype keyBytes)
{
    return keyBytes == 16 ? EVP_aes_128_ecb() : keyBytes == 24 ? EVP_aes_192_ecb()
                                              : keyBytes == 32 ? EVP_aes_256_ecb() : nullptr;
}

inline std::optional<QByteArray> run(bool encrypt, const QByteArray &key, const QByteArray &input)
{
    const EVP_CIPHER *cipher = cipherFor(key.size());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !ctx
        || !EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              nullptr, encrypt ? 1 : 0))
        return std::nullopt;
    QByteArray out(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    if (!EVP_CipherUpdate(ctx.get(), bytes, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                          int(input.size()))
        || !EVP_CipherFinal_ex(ctx.get(), bytes + written, &last))
        return std::nullopt;
    out.truncate(written + last);
    return out;
}

}

// The file text of the UTF-8 plaintext under a 16-, 24- or 32-byte key.
inline QByteArray encrypt(const QByteArray &plain, const QByteArray &key)
{
    return Detail::run(true, key, plain).value_or(QByteArray()).toBase64();
}

// The UTF-8 plaintext of a file text (blanks around it ignored); nothing for
// bad Base64, no whole blocks, bad padding or bytes that are not UTF-8.
inline std::optional<QByteArray> decrypt(const QByteArray &text, const QByteArray &key)
{
    const auto cipher = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cipher || cipher.decoded.isEmpty() || cipher.decoded.size() % 16 != 0)
        return std::nullopt;
    std::optional<QByteArray> plain = Detail::run(false, key, cipher.decoded);
    if (!plain)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(*plain);   // the decoder only decodes into a QString
    if (utf8.hasError())
        return std::nullopt;
    return plain;
}

}
