#pragma once

#include "core/wallet_secrets.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

// The sign a connect gives a page, and its verify checks: an HMAC-SHA256 of
// the signed text under a key of the wallet's own. The key is derived from
// the wallet's private key under a label of its own, so no text a page
// knows, with or without a password guess, gives the sign, and nothing new
// is stored: the wallet's secrets as kept give the key again (after a
// back-up is restored, too).
namespace BridgeSign {

// The wallet's sign key, 32 bytes, derived on a worker once the password
// opens the wallet. Fails with CoreError as WalletPwdUtil::getDecryptPriKey
// does.
QFuture<QByteArray> keyOf(const WalletSecrets &wallet, const QString &password);
// The standard Base64 text of HMAC-SHA256(key, the text's UTF-8 bytes).
QString sign(const QByteArray &key, const QString &text);
// Whether a page's sign text is the expected one, compared in constant time.
bool matches(const QString &expected, const QString &given);

}
