#pragma once

#include "core/hdkey.h"

#include <cstdint>

// SLIP-0010 derivation on ed25519: the master node of a seed and hardened
// child steps. The curve has no non-hardened derivation, so a request for
// one is an error rather than being skipped.
namespace HdKeyGenerator {

// The master node (path "m") of a seed.
HdKeyPairx getMasterKeyPairFromSeed(const QByteArray &seed, const KeyVersion &version, const CoinType &coinType);

// The hardened child index' of parent (0 <= index < 2^31). Throws CoreError
// for an index out of range or a coin type that is not hardened.
HdKeyPairx getChildKeyPair(const HdKeyPairx &parent, std::uint32_t index);

// parentPath ("m" when empty) + "/" + index, and "'" when hardened.
QByteArray getPath(const QByteArray &parentPath, std::uint32_t index, bool hardened);

// The private-key chain alone, for callers that need only the final key:
// {key, chainCode} of the master and of one hardened child step.
struct PrivateNode
{
    PrivateNode() = default;
    PrivateNode(const PrivateNode &) = default;
    PrivateNode(PrivateNode &&) = default;
    PrivateNode &operator=(const PrivateNode &) = default;
    PrivateNode &operator=(PrivateNode &&) = default;
    ~PrivateNode();
    QByteArray key;
    QByteArray chainCode;
};
PrivateNode masterNode(const QByteArray &seed, const QString &curveSeed);
PrivateNode childNode(const PrivateNode &parent, std::uint32_t index);

}
