/*
 * Passes each call on to the mnemonic or wallet code; only the private-key path adds work,
 * decoding the hex first and wiping the decoded bytes after use.
 */
#include "core/chain_core.h"

#include "core/bytes_util.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"

namespace ChainCore {

int loadLanguage()
{
    return MnemonicGenerator::loadLanguage();
}

QString generateWithWords(const QString &words, const QString &passphrase)
{
    return Wallet::generateWithWords(words, passphrase);
}

QString generateWithPrivateKey(const QString &hex)
{
    QByteArray key = BytesUtil::decode0x(hex);
    const QString record = Wallet::generateWithPrivateKey(key);
    SecureWipe::wipe(key);
    return record;
}

}
