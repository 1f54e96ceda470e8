#pragma once

#include <array>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>

// The chain's own hash and address functions, on libsodium and OpenSSL: what
// it checks a broadcast with never comes from the wallet's code.
namespace ChainDigest {

using Bytes = std::span<const std::uint8_t>;
constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::uint8_t kWalletAddressVersion = 53;

// Unkeyed BLAKE2b with a 32-byte digest.
std::array<std::uint8_t, 32> blake2b256(std::string_view text);
// Lower-case hex, two digits a byte.
std::string hex(Bytes bytes);
// "0x" and the hex of BLAKE2b-256 of the text: how mails, transactions and
// token descriptions are hashed.
std::string hashText(std::string_view text);
// Bitcoin Base58: a "1" for each leading zero byte, then the rest as one
// big-endian number in base 58.
std::string base58(Bytes bytes);
// The wallet address of a raw 32-byte Ed25519 public key: Base58 of the
// version byte, RIPEMD-160 of SHA-256 of the key's SubjectPublicKeyInfo form,
// and 4 bytes of double SHA-256 as checksum.
std::string walletAddress(Bytes publicKey);

}
