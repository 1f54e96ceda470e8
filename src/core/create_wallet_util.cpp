/*
 * Runs one wallet derivation as a background task and reduces its outcome to a single string.
 * createEvent copies the inputs into the task, and createWallet picks one of three routes: new
 * words, a "0x" key or restore words. Each route derives inside deriveOrLog, which turns an
 * exception into an empty result and a log line.
 */
#include "core/create_wallet_util.h"

#include "core/background.h"
#include "core/chain_core.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/wallet.h"

#include <QLoggingCategory>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>

Q_LOGGING_CATEGORY(lcCreateWallet, "corvid.core.createwallet")

namespace {

// The first part that is not a list word, as typed; nothing when all are.
// An empty part (two spaces in a row) is never a word.
std::optional<QString> firstUnknownWord(const QString &text, const QStringList &wordList)
{
    const QSet<QString> words(wordList.begin(), wordList.end());
    for (const QString &part : text.split(u' ')) {
        // Only the lookup uses the trimmed word; the part returned keeps its whitespace.
        const QString word = part.trimmed();
        if (word.isEmpty() || !words.contains(word))
            return part;
    }
    return std::nullopt;
}

QString deriveOrLog(const char *failure, const std::function<QString()> &derive)
{
    try {
        return derive();
    } catch (const CoreError &error) {
        // CoreError is itself a std::exception, so its handler has to come first to be reached.
        qCCritical(lcCreateWallet).noquote() << failure << error.message();
    } catch (const std::exception &error) {
        qCCritical(lcCreateWallet).noquote() << failure << error.what();
    }
    return QString();
}

}

QFuture<QString> CreateWalletUtil::createEvent(const QString &passphrase, const QString &text, bool isRestore,
                                               const QStringList &wordList)
{
    return QtConcurrent::run(
            [](QString passphrase, QString text, bool isRestore, QStringList wordList) {
                QString result = createWallet(passphrase, text, isRestore, wordList);
                SecureWipe::wipe(passphrase);
                SecureWipe::wipe(text);
                return result;
            },
            passphrase, text, isRestore, wordList);
}

QString CreateWalletUtil::createWallet(const QString &passphrase, const QString &text, bool isRestore,
                                       const QStringList &wordList)
{
    Background::requireWorkerThread();
    // The words of a new wallet are not compared with wordList; only a restore can give a "-1 "
    // result.
    if (!isRestore)
        return deriveOrLog("Error while create wallet:",
                           [&] { return Wallet::generateWithWords(text, passphrase); });
    // Tested before the word check, which would otherwise report the key as an unknown word. The
    // match is case-sensitive, and the two characters are cut off because decode0x refuses a
    // prefix.
    if (text.startsWith(QStringLiteral("0x")))
        return deriveOrLog("Error while importing wallet:",
                           [&] {
                               QString hex = text.mid(2);
                               const QString record = ChainCore::generateWithPrivateKey(hex);
                               SecureWipe::wipe(hex);
                               return record;
                           });
    if (const std::optional<QString> unknown = firstUnknownWord(text, wordList))
        return QStringLiteral("-1 ") + *unknown;
    return deriveOrLog("Error while importing wallet:", [&] { return Wallet::generateWithWords(text, passphrase); });
}
