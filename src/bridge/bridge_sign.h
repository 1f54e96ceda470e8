#pragma once

#include "core/wallet_secrets.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

// The sign a connect gives a page, and its verify checks: an HMAC-SHA256 of
// the signed fields under a key of the wallet's own for the page's origin.
// The wallet's key is derived from its private key under a label of its
// own, so no text a page knows, with or without a password guess, gives the
// sign, and nothing new is stored: the wallet's secrets as kept give the
// key again (after a back-up is restored, too). The origin's key is derived
// from it and the origin, so one site's sign never verifies at another.
namespace BridgeSign {

// The wallet's sign key, 32 bytes, derived on a worker once the password
// opens the wallet. Fails with CoreError as WalletPwdUtil::getDecryptPriKey
// does.
QFuture<QByteArray> keyOf(const WalletSecrets &wallet, const QString &password);
// The key of the wallet's signs for one origin (BridgeOrigin::key's text).
QByteArray originKey(const QByteArray &walletKey, const QString &origin);
// The standard Base64 text of HMAC-SHA256(key, the fields), each field's
// UTF-8 bytes after their length, so no two lists of fields give one input.
QString sign(const QByteArray &key, const QStringList &fields);
// Whether a page's sign text is the expected one, compared in constant time.
bool matches(const QString &expected, const QString &given);

}
