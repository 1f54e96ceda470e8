#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Byte-level helpers shared by the wallet core: digests, HMAC, PBKDF2, hex
// and Base58 texts, secure random bytes. Every primitive comes from OpenSSL
// or libsodium.
namespace BytesUtil {

// libsodium must be initialised once before use; safe from any thread.
void ensureSodium();

QByteArray sha256(const QByteArray &data);
QByteArray md5(const QByteArray &data);
QByteArray encodeRipeMD160(const QByteArray &data);
// RIPEMD-160 of SHA-256: the hash inside every address.
QByteArray h160(const QByteArray &data);
// Unkeyed BLAKE2b with a 32-byte digest.
QByteArray black2b256(const QByteArray &data);
// HMAC-SHA512 of data under key (data first, key second).
QByteArray hmac512(const QByteArray &data, const QByteArray &key);
// PBKDF2-HMAC-SHA512 over the UTF-8 of password, 2048 iterations, 64 bytes.
QByteArray pdkdf2sha512(const QString &password, const QByteArray &salt);
QByteArray randomBytes(int count);

// Exactly 32 bytes: longer input is cut to its first 32 bytes; shorter input
// is widened with zero bytes at the end (parse256) or at the start (ser256).
QByteArray parse256(const QByteArray &bytes);
QByteArray ser256(const QByteArray &bytes);

// Lower-case hex, two digits a byte, no prefix.
QString convertDataToHexStr(const QByteArray &bytes);
// Reads pairs of hex digits (either case); an odd last digit is ignored.
// Throws CoreError on a pair that is not hexadecimal (a "0x" prefix too).
QByteArray decode0x(const QString &text);

// Bitcoin-alphabet Base58: one "1" for each leading zero byte.
QString encBase58(const QByteArray &bytes);
// Whether every character of text is in the Base58 alphabet.
bool isBase58(const QString &text);
// The bytes of a Base58 text, encBase58's inverse; nothing when a character
// is outside the alphabet. Quadratic in the length: callers bound it.
std::optional<QByteArray> decBase58(const QString &text);

}
