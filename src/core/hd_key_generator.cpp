/*
 * Derives ed25519 nodes with HMAC-SHA512: each digest is split into a key and a chain code, which
 * feed the next step. masterNode and childNode work on this private chain alone;
 * getMasterKeyPairFromSeed and getChildKeyPair wrap them and add the public key, depth and path
 * text.
 */
#include "core/hd_key_generator.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/key.h"
#include "core/secure_wipe.h"

namespace HdKeyGenerator {

namespace {

constexpr std::uint32_t kHardenedOffset = 0x80000000u;

PrivateNode splitHmac(QByteArray i)
{
    PrivateNode node;
    node.key = i.left(32);
    node.chainCode = i.mid(32);
    // Wiped only after both halves have been taken from it.
    SecureWipe::wipe(i);
    return node;
}

HdKeyPairx pairOf(const PrivateNode &node, const KeyVersion &version, int depth, const CoinType &coinType,
                  QByteArray path)
{
    Key key;
    key.ed25519Keypair(node.key);
    HdKeyPairx pair;
    pair.privateKey = Hdkey(version.privateVersion, node.chainCode, node.key, depth);
    pair.publicKey = Hdkey(version.publicVersion, node.chainCode, key.publicKey(), depth);
    pair.coinType = coinType;
    pair.path = std::move(path);
    return pair;
}

}

PrivateNode::~PrivateNode()
{
    SecureWipe::wipe(key);
    SecureWipe::wipe(chainCode);
}

PrivateNode masterNode(const QByteArray &seed, const QString &curveSeed)
{
    // The seed is the HMAC data and the curve text is the key, not the other way round.
    return splitHmac(BytesUtil::hmac512(seed, curveSeed.toUtf8()));
}

PrivateNode childNode(const PrivateNode &parent, std::uint32_t index)
{
    // Must precede the addition: 2^31 plus the offset would wrap round to 0. A valid 44 becomes
    // 0x8000002C.
    if (index >= kHardenedOffset)
        throw CoreError(QStringLiteral("A child index is below 2^31."));
    const std::uint32_t hardened = index + kHardenedOffset;
    // The HMAC input is 37 bytes: a zero byte, the 32-byte key, then the hardened index with its
    // highest byte first.
    QByteArray data(1, '\0');
    data.append(BytesUtil::ser256(BytesUtil::parse256(parent.key)));
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char((hardened >> shift) & 0xFF));
    PrivateNode child = splitHmac(BytesUtil::hmac512(data, parent.chainCode));
    SecureWipe::wipe(data);
    return child;
}

HdKeyPairx getMasterKeyPairFromSeed(const QByteArray &seed, const KeyVersion &version, const CoinType &coinType)
{
    return pairOf(masterNode(seed, coinType.curveSeed), version, 0, coinType, QByteArrayLiteral("m"));
}

HdKeyPairx getChildKeyPair(const HdKeyPairx &parent, std::uint32_t index)
{
    if (!parent.coinType.hardened)
        throw CoreError(QStringLiteral("Ed25519 keys derive hardened steps only."));
    // The child comes from the parent's private side; its public side supplies only the version
    // text. This temporary node wipes itself on leaving the function.
    PrivateNode parentNode;
    parentNode.key = parent.privateKey.key;
    parentNode.chainCode = parent.privateKey.chainCode;
    const KeyVersion version{parent.privateKey.version, parent.publicKey.version};
    return pairOf(childNode(parentNode, index), version, parent.privateKey.depth + 1, parent.coinType,
                  getPath(parent.path, index, true));
}

QByteArray getPath(const QByteArray &parentPath, std::uint32_t index, bool hardened)
{
    // "m/44'" with index 902, hardened, gives "m/44'/902'".
    QByteArray path = parentPath.isEmpty() ? QByteArrayLiteral("m") : parentPath;
    path += '/' + QByteArray::number(index);
    if (hardened)
        path += '\'';
    return path;
}

}
