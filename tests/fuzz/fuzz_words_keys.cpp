// Words and key texts as a restore takes them: the first line is the
// passphrase, the rest the words or a "0x" key. Every text gives a wallet
// record, "-1 " with the unknown word, or "" (a refused derivation).

#include "fuzz_support.h"

#include "core/bytes_util.h"
#include "core/core_error.h"
#include "core/create_wallet_util.h"
#include "core/key.h"
#include "core/mnemonic_generator.h"
#include "core/utf8_text.h"
#include "core/wallet.h"

namespace {

QStringList &wordList()
{
    static QStringList words;
    return words;
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietLogs();
    if (MnemonicGenerator::loadLanguage(QStringLiteral(CORVID_SOURCE_DIR "/assets")) != 1) {
        std::fprintf(stderr, "the word list did not load\n");
        std::abort();
    }
    wordList() = MnemonicGenerator::dictionaryWords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = Utf8Text::decode(Fuzz::bytes(data, size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    const QString passphrase = lineEnd < 0 ? QString() : input.left(lineEnd);
    const QString text = lineEnd < 0 ? input : input.mid(lineEnd + 1);

    const QString result = CreateWalletUtil::createWallet(passphrase, text, true, wordList());
    if (!result.isEmpty() && !result.startsWith(QStringLiteral("-1 ")))
        FUZZ_CHECK(Wallet::WalletRecord::parse(result).has_value());

    // The pieces a key text goes through on its own.
    try {
        const QByteArray key = BytesUtil::decode0x(text.startsWith(QStringLiteral("0x")) ? text.mid(2) : text);
        if (Key::isPkcs8Key(key))
            FUZZ_CHECK(Key::rawFromPkcs8(key).size() == 32);
    } catch (const CoreError &) {
        // not hexadecimal
    }
    if (!MnemonicGenerator::checkWords(text).isEmpty())
        FUZZ_CHECK(MnemonicGenerator::getSeedFromWordlist(text, passphrase).size() == 64);
    return 0;
}
