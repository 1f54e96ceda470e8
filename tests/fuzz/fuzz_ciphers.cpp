// Both ciphers' decryption: any stored text or back-up text opens or is
// refused (empty text, CoreError); any plaintext comes back unchanged.

#include "fuzz_support.h"

#include "core/aes_util.h"
#include "core/core_error.h"
#include "core/utf8_text.h"

namespace {

const QString kPassword = QStringLiteral("Corvid2024pass");
const QString kBackupKey = QStringLiteral("0123456789abcdef0123456789abcdef");

void decryptBoth(const QString &text)
{
    (void)AESUtil::aesCbcDecrypt(text, AESUtil::toMd5(kPassword));
    try {
        (void)AESUtil::aesDecrypt(text, kBackupKey);
    } catch (const CoreError &) {
    }
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    AESUtil::setIv(QByteArray("TestIv0123456789"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    // As a text, and as cipher bytes (so that padding and UTF-8 are reached).
    decryptBoth(QString::fromLatin1(input));
    decryptBoth(QString::fromLatin1(input.toBase64()));

    const QString plaintext = Utf8Text::decode(input);
    const QString stored = AESUtil::aesCbcEncrypt(plaintext, kPassword);
    FUZZ_CHECK(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(kPassword)) == plaintext);
    FUZZ_CHECK(AESUtil::aesDecrypt(AESUtil::aesEncrypt(plaintext, kBackupKey), kBackupKey) == plaintext);
    return 0;
}
