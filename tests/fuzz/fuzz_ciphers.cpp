// Both ciphers' decryption: any stored text or back-up text opens or is
// refused (empty text, CoreError); any plaintext comes back unchanged. The
// back-up cipher, run piece by piece, writes and opens exactly what the
// whole-text cipher it replaced writes and opens.

#include "fuzz_support.h"

#include "core/aes_util.h"
#include "core/core_error.h"
#include "core/utf8_text.h"
#include "support/whole_backup_cipher.h"

#include <QBuffer>

namespace {

const QString kPassword = QStringLiteral("Corvid2024pass");
const QString kBackupKey = QStringLiteral("0123456789abcdef0123456789abcdef");

void decryptBoth(const QByteArray &text)
{
    (void)AESUtil::aesCbcDecrypt(QString::fromLatin1(text), AESUtil::toMd5(kPassword));
    std::optional<QByteArray> opened;
    try {
        opened = AESUtil::aesDecryptUtf8(text, kBackupKey);
    } catch (const CoreError &) {
    }
    FUZZ_CHECK(opened == WholeBackupCipher::decrypt(text, kBackupKey.toUtf8()));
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
    decryptBoth(input);
    decryptBoth(input.toBase64());

    const QString plaintext = Utf8Text::decode(input);
    const QString stored = AESUtil::aesCbcEncrypt(plaintext, kPassword);
    FUZZ_CHECK(AESUtil::aesCbcDecrypt(stored, AESUtil::toMd5(kPassword)) == plaintext);
    FUZZ_CHECK(AESUtil::aesDecrypt(AESUtil::aesEncrypt(plaintext, kBackupKey), kBackupKey) == plaintext);

    const QByteArray utf8 = plaintext.toUtf8();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    AESUtil::aesEncryptTo(utf8, kBackupKey, file);
    FUZZ_CHECK(file.data() == WholeBackupCipher::encrypt(utf8, kBackupKey.toUtf8()));
    return 0;
}
