/*
 * Walks one fixed path from a seed: the master node, the four indices of rootPath, then child 0.
 * One route carries key pairs, the other private nodes only; both must take the same indices in
 * the same order to reach the same key.
 */
#include "core/bip44.h"

#include "core/core_error.h"
#include "core/hd_key_generator.h"

#include <array>

namespace Bip44 {

namespace {

constexpr std::uint32_t kPurpose = 44;

std::array<std::uint32_t, 4> rootPath(const CoinType &coinType)
{
    // Plain numbers, without the hardened bit.
    return {kPurpose, std::uint32_t(coinType.coin), 0, 0};
}

}

HdKeyPairx getRootKeyPairFromSeed(const QByteArray &seed, const KeyVersion &version, const CoinType &coinType)
{
    HdKeyPairx node = HdKeyGenerator::getMasterKeyPairFromSeed(seed, version, coinType);
    for (std::uint32_t index : rootPath(coinType))
        node = HdKeyGenerator::getChildKeyPair(node, index);
    return node;
}

HdKeyPairx getChildKeyPair(const HdKeyPairx &node)
{
    return HdKeyGenerator::getChildKeyPair(node, 0);
}

QByteArray walletPrivateKey(const QByteArray &seed, const CoinType &coinType)
{
    // Refused before any node is derived from the seed.
    if (!coinType.hardened)
        throw CoreError(QStringLiteral("Ed25519 keys derive hardened steps only."));
    HdKeyGenerator::PrivateNode node = HdKeyGenerator::masterNode(seed, coinType.curveSeed);
    for (std::uint32_t index : rootPath(coinType))
        node = HdKeyGenerator::childNode(node, index);
    return HdKeyGenerator::childNode(node, 0).key;
}

}
