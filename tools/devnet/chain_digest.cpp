/*
 * Computes the digests, hex and Base58 texts and wallet addresses from raw bytes. An address
 * passes through the helpers in a fixed order: key prefix and key, SHA-256, RIPEMD-160, version
 * byte, checksum, Base58. No state is kept between calls.
 */
#include "chain_digest.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace ChainDigest {

namespace {

using Sha256 = std::array<std::uint8_t, crypto_hash_sha256_BYTES>;

Sha256 sha256(Bytes bytes)
{
    Sha256 digest{};
    crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
    return digest;
}

std::array<std::uint8_t, 20> ripemd160(Bytes bytes)
{
    std::array<std::uint8_t, 20> digest{};
    unsigned int size = 0;
    // RIPEMD-160 depends on what the OpenSSL installation provides, so a failed call throws
    // instead of letting a zeroed digest pass into an address.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_ripemd160(), nullptr) != 1
        || size != digest.size())
        throw std::runtime_error("RIPEMD-160 is not available");
    return digest;
}

// The DER prefix that makes a raw Ed25519 key a SubjectPublicKeyInfo.
constexpr std::array<std::uint8_t, 12> kPublicKeyInfoPrefix{0x30, 0x2a, 0x30, 0x05, 0x06, 0x03,
                                                             0x2b, 0x65, 0x70, 0x03, 0x21, 0x00};

}

std::array<std::uint8_t, 32> blake2b256(std::string_view text)
{
    std::array<std::uint8_t, 32> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char *>(text.data()),
                       text.size(), nullptr, 0);
    return digest;
}

std::string hex(Bytes bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::string hashText(std::string_view text)
{
    const auto digest = blake2b256(text);
    return "0x" + hex(digest);
}

std::string base58(Bytes bytes)
{
    static constexpr char alphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    std::size_t zeros = 0;
    while (zeros < bytes.size() && bytes[zeros] == 0)
        ++zeros;
    // Base-58 digits, least significant first, by long division of the rest.
    std::vector<std::uint8_t> digits;
    // Each byte multiplies the number so far by 256 and adds itself. For bytes 1, 0 the digits go
    // from [1] to [24, 4], since 256 = 4 * 58 + 24, which reads "5R".
    for (std::size_t i = zeros; i < bytes.size(); ++i) {
        unsigned carry = bytes[i];
        // The carry stays at 255 or less from digit to digit: (57 * 256 + 255) / 58 is 255.
        for (std::uint8_t &digit : digits) {
            carry += unsigned(digit) << 8;
            digit = std::uint8_t(carry % 58);
            carry /= 58;
        }
        for (; carry > 0; carry /= 58)
            digits.push_back(std::uint8_t(carry % 58));
    }
    // Leading zero bytes do not change the number, so they are written separately; an empty input
    // gives an empty text.
    std::string text(zeros, '1');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text += alphabet[*digit];
    return text;
}

std::string walletAddress(Bytes publicKey)
{
    std::vector<std::uint8_t> keyInfo(kPublicKeyInfoPrefix.begin(), kPublicKeyInfoPrefix.end());
    keyInfo.insert(keyInfo.end(), publicKey.begin(), publicKey.end());
    const Sha256 keyHash = sha256(keyInfo);
    const auto h160 = ripemd160(keyHash);

    std::vector<std::uint8_t> payload{kWalletAddressVersion};
    payload.insert(payload.end(), h160.begin(), h160.end());
    const Sha256 once = sha256(payload);
    const Sha256 twice = sha256(once);
    // The checksum covers the version byte and the hash, so it must be taken before it is
    // appended. The payload ends at 1 + 20 + 4 = 25 bytes.
    payload.insert(payload.end(), twice.begin(), twice.begin() + 4);
    return base58(payload);
}

}
