#pragma once

#include <QString>

// The wallet core's entry points for the rest of the application.
namespace ChainCore {

// Loads the mnemonic word list (see MnemonicGenerator::loadLanguage).
int loadLanguage();
// The wallet record of a mnemonic and passphrase; throws CoreError when the
// words are refused.
QString generateWithWords(const QString &words, const QString &passphrase);
// The wallet record of the hex text (no "0x") of a PKCS#8 private key; ""
// when it is not such a key. Throws CoreError when the text is not hex.
QString generateWithPrivateKey(const QString &hex);

}
