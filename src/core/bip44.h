#pragma once

#include "core/hdkey.h"

// The wallet's one fixed path, m/44'/coin'/0'/0'/0' (coin 902), every step
// hardened.
namespace Bip44 {

// The node m/44'/coin'/0'/0'.
HdKeyPairx getRootKeyPairFromSeed(const QByteArray &seed, const KeyVersion &version, const CoinType &coinType);
// The hardened child 0' of node.
HdKeyPairx getChildKeyPair(const HdKeyPairx &node);

// The 32-byte private key of m/44'/coin'/0'/0'/0', derived without the
// public keys of the nodes on the way (the same HMAC chain as above).
QByteArray walletPrivateKey(const QByteArray &seed, const CoinType &coinType = CoinType());

}
