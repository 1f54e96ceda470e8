/*
 * Byte-level helpers: digests, HMAC and PBKDF2 from OpenSSL, BLAKE2b and random bytes from
 * libsodium, and hex and Base58 conversions done by hand. Functions that use libsodium call
 * ensureSodium() first, so callers need no set-up step. Failing library calls and bad hex text
 * throw CoreError, whereas bad Base58 text gives an empty optional. Buffers that may hold a
 * password or part of a private key are wiped at the points marked below.
 */
#include "core/bytes_util.h"

#include "core/core_error.h"
#include "core/secure_wipe.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <vector>

namespace BytesUtil {

namespace {

// Changing the iteration count or the output length changes the seed derived from the same
// password and salt.
constexpr int kPbkdf2Iterations = 2048;
constexpr int kSeedBytes = 64;
constexpr char kBase58Alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

const unsigned char *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The provider's implementation of a digest, looked up once: OpenSSL 3
// otherwise looks it up again at every digest, which costs more than
// hashing an address. Falls back to the built-in handle when not found.
const EVP_MD *fetched(const char *name, const EVP_MD *builtIn)
{
    // The handle is not freed: callers keep it in a function-local static for the life of the
    // process.
    const EVP_MD *md = EVP_MD_fetch(nullptr, name, nullptr);
    return md ? md : builtIn;
}

QByteArray digest(const EVP_MD *md, const QByteArray &data)
{
    // The digest itself sets the length: 32 bytes for SHA-256, 20 for RIPEMD-160, 16 for MD5.
    QByteArray out(EVP_MD_get_size(md), Qt::Uninitialized);
    unsigned int size = 0;
    if (!EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()),
                    &size, md, nullptr))
        throw CoreError(QStringLiteral("digest failed"));
    return out;
}

// A character's Base58 digit; -1 outside the alphabet.
int base58Digit(QChar c)
{
    static const std::array<int, 128> digits = [] {
        std::array<int, 128> table;
        table.fill(-1);
        for (int i = 0; kBase58Alphabet[i]; ++i)
            table[size_t(kBase58Alphabet[i])] = i;
        return table;
    }();
    const char16_t u = c.unicode();
    // The range check keeps characters beyond ASCII from indexing past the table.
    return u < digits.size() ? digits[u] : -1;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

}

void ensureSodium()
{
    // The static runs sodium_init once, even with several threads arriving together. It returns 1
    // when the library was already initialised, so only negative values are failures.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw CoreError(QStringLiteral("libsodium could not be initialised"));
}

QByteArray sha256(const QByteArray &data)
{
    static const EVP_MD *const md = fetched("SHA256", EVP_sha256());
    return digest(md, data);
}

QByteArray md5(const QByteArray &data)
{
    return digest(EVP_md5(), data);
}

QByteArray encodeRipeMD160(const QByteArray &data)
{
    static const EVP_MD *const md = fetched("RIPEMD160", EVP_ripemd160());
    return digest(md, data);
}

QByteArray h160(const QByteArray &data)
{
    return encodeRipeMD160(sha256(data));
}

QByteArray black2b256(const QByteArray &data)
{
    ensureSodium();
    QByteArray out(32, Qt::Uninitialized);
    // Unkeyed BLAKE2b. The output length is an input to the hash, so cutting a longer digest down
    // to 32 bytes would give a different value.
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()), bytesOf(data),
                       size_t(data.size()), nullptr, 0);
    return out;
}

QByteArray hmac512(const QByteArray &data, const QByteArray &key)
{
    QByteArray out(64, Qt::Uninitialized);
    unsigned int size = 0;
    // An empty key still needs a valid pointer.
    static const unsigned char noKey = 0;
    if (!HMAC(EVP_sha512(), key.isEmpty() ? &noKey : bytesOf(key), int(key.size()), bytesOf(data),
              size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()), &size))
        throw CoreError(QStringLiteral("HMAC-SHA512 failed"));
    return out;
}

QByteArray pdkdf2sha512(const QString &password, const QByteArray &salt)
{
    QByteArray pass = password.toUtf8();
    QByteArray out(kSeedBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(pass.constData(), int(pass.size()), bytesOf(salt), int(salt.size()),
                                     kPbkdf2Iterations, EVP_sha512(), int(out.size()),
                                     reinterpret_cast<unsigned char *>(out.data()));
    // Wiped before the result is looked at, so the UTF-8 copy of the password is cleared on
    // failure as well.
    SecureWipe::wipe(pass);
    if (!ok)
        throw CoreError(QStringLiteral("PBKDF2-HMAC-SHA512 failed"));
    return out;
}

QByteArray randomBytes(int count)
{
    ensureSodium();
    QByteArray out(count, Qt::Uninitialized);
    randombytes_buf(out.data(), size_t(out.size()));
    return out;
}

// Brings the input to 32 bytes by adding zeros at the end: the single byte 01 becomes 01 followed
// by 31 zeros. Longer input keeps its first 32 bytes.
QByteArray parse256(const QByteArray &bytes)
{
    if (bytes.size() >= 32)
        return bytes.left(32);
    return bytes + QByteArray(32 - bytes.size(), '\0');
}

// Pads at the front instead, which keeps the value of a big-endian number: 01 becomes 31 zeros
// followed by 01.
QByteArray ser256(const QByteArray &bytes)
{
    if (bytes.size() >= 32)
        return bytes.left(32);
    return QByteArray(32 - bytes.size(), '\0') + bytes;
}

QString convertDataToHexStr(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray decode0x(const QString &text)
{
    QByteArray out;
    // Room for the whole result up front means append does not reallocate, so no partial copy is
    // left in a freed buffer that the wipe below cannot reach.
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexValue(text.at(i));
        const int low = hexValue(text.at(i + 1));
        if (high < 0 || low < 0) {
            SecureWipe::wipe(out); // may be part of a private key
            throw CoreError(QStringLiteral("The text is not hexadecimal."));
        }
        out.append(char(high << 4 | low));
    }
    return out;
}

// Leading zero bytes do not change the number, so each is written as a '1'. Example: 00 01 00 has
// one leading zero, and the rest is 256 = 4 x 58 + 24, giving digits 4 and 24, '5' and 'R', so the
// text is "15R".
QString encBase58(const QByteArray &bytes)
{
    const auto *in = bytesOf(bytes);
    const qsizetype size = bytes.size();
    qsizetype zeros = 0;
    while (zeros < size && in[zeros] == 0)
        ++zeros;

    // Base-58 digits, least significant first; each input byte multiplies the
    // number so far by 256 and adds itself.
    std::vector<unsigned char> digits;
    // A byte needs log 256 / log 58, about 1.366, digits; 1.38 rounds that up so the vector does
    // not grow in the loop.
    digits.reserve(size_t(size) * 138 / 100 + 1);
    for (qsizetype i = zeros; i < size; ++i) {
        unsigned int carry = in[i];
        for (auto &digit : digits) {
            carry += unsigned(digit) << 8;
            digit = static_cast<unsigned char>(carry % 58);
            carry /= 58;
        }
        // What is left of the carry becomes new, more significant digits.
        while (carry) {
            digits.push_back(static_cast<unsigned char>(carry % 58));
            carry /= 58;
        }
    }

    QString out(zeros, QLatin1Char('1'));
    out.reserve(zeros + qsizetype(digits.size()));
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        out.append(QLatin1Char(kBase58Alphabet[*it]));
    return out;
}

bool isBase58(const QString &text)
{
    // Empty text passes, as there is no character to refuse.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return base58Digit(c) >= 0; });
}

// Reverses encBase58: "15R" gives one zero byte for the '1', then 4 x 58 + 24 = 256 as 01 00. No
// checksum is looked at here. Empty text decodes to an empty array, not to an empty optional.
std::optional<QByteArray> decBase58(const QString &text)
{
    qsizetype ones = 0;
    while (ones < text.size() && text.at(ones) == u'1')
        ++ones;

    // Bytes, least significant first; each digit multiplies the number so
    // far by 58 and adds itself.
    std::vector<unsigned char> bytes;
    // A digit carries log 58 / log 256, about 0.7322, bytes, so 0.733 is just enough.
    bytes.reserve(size_t(text.size()) * 733 / 1000 + 1);
    for (qsizetype i = ones; i < text.size(); ++i) {
        const int digit = base58Digit(text.at(i));
        if (digit < 0)
            return std::nullopt;
        unsigned int carry = unsigned(digit);
        for (auto &byte : bytes) {
            carry += unsigned(byte) * 58;
            byte = static_cast<unsigned char>(carry & 0xff);
            carry >>= 8;
        }
        while (carry) {
            bytes.push_back(static_cast<unsigned char>(carry & 0xff));
            carry >>= 8;
        }
    }

    QByteArray out(ones, '\0');
    out.reserve(ones + qsizetype(bytes.size()));
    // The bytes were gathered least significant first, so they are appended in reverse after the
    // leading zeros.
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        out.append(char(*it));
    return out;
}

}
