/*
 * Checks the restore text, wallet name and optional passphrase as they are typed, then passes them
 * to the password step. Each setter stores its value and calls tfHandle, which recomputes the
 * mismatch and next flags from the shared state. nextAction adds the word list and checksum tests
 * for mnemonics, and continueRestore opens the next page. Closing the page wipes the words and the
 * passphrase.
 */
#include "pages/wallet_import/wallet_import_controller.h"

#include "app/notifier.h"
#include "app/string_res.h"
#include "core/async.h"
#include "core/mnemonic_generator.h"
#include "core/secure_wipe.h"
#include "screens/navigator.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

void WalletImportController::onInit()
{
    m_type = WalletImportType::fromArgument(arguments().value(u"importType"_s));
}

void WalletImportController::onClose()
{
    wipe();
}

QStringList WalletImportController::pieces() const
{
    // Splits on runs of white space, so line breaks and double blanks in a pasted phrase yield no
    // empty words.
    static const QRegularExpression blanks(u"\\s+"_s);
    return wordsText().split(blanks, Qt::SkipEmptyParts);
}

QString WalletImportController::wordsHandle(const QString &text)
{
    SecureWipe::wipe(m_words);
    m_words = text;
    const QString trimmed = wordsText();
    bool valid = false;
    if (m_type == WalletImportType::privateKey) {
        // "0x" alone has size 2 and is not enough; one more character makes it valid here.
        valid = trimmed.startsWith(u"0x"_s) && trimmed.size() >= 3;
    } else if (!trimmed.isEmpty()) {
        QStringList words = pieces();
        // With 14 words the first 12 are kept, joined by single blanks. With 12 or fewer the text
        // stays as typed, so the field is not rewritten under the user's cursor.
        if (words.size() > WordCount) {
            words = words.mid(0, WordCount);
            SecureWipe::wipe(m_words);
            m_words = words.join(u' ');
        }
        valid = words.size() == WordCount;
    }
    // Set before tfHandle, which reads m_textValid to decide whether next is enabled.
    assignAndNotify(m_textValid, valid, &WalletImportController::textValidChanged);
    tfHandle();
    return m_words;
}

void WalletImportController::setName(const QString &text)
{
    m_name = text;
    tfHandle();
}

void WalletImportController::setSalt(const QString &text)
{
    m_salt.setSalt(text);
    tfHandle();
}

void WalletImportController::setSaltRepeat(const QString &text)
{
    m_salt.setRepeat(text);
    tfHandle();
}

void WalletImportController::changeBoxSelected()
{
    if (m_type != WalletImportType::word)
        return;
    m_salt.toggle();
    emit saltSelectedChanged();
    tfHandle();
}

void WalletImportController::tfHandle()
{
    assignAndNotify(m_saltMismatch, m_salt.mismatch(), &WalletImportController::saltMismatchChanged);
    assignAndNotify(m_nextEnabled, m_textValid && !nameText().isEmpty() && m_salt.acceptable(),
                    &WalletImportController::nextEnabledChanged);
}

QString WalletImportController::importText() const
{
    // Words are joined by single blanks whatever spacing was typed; a private key is only trimmed.
    return m_type == WalletImportType::word ? pieces().join(u' ') : wordsText();
}

void WalletImportController::nextAction()
{
    if (!m_nextEnabled)
        return;
    if (m_type == WalletImportType::word) {
        QString words = importText();
        QStringList parts = pieces();
        // A word outside the list is named here, before a password is typed
        // for words that cannot restore anything.
        const auto stranger = std::find_if_not(parts.cbegin(), parts.cend(), MnemonicGenerator::isDictionaryWord);
        if (stranger != parts.cend())
            services().notifier->toast(StringRes::mnemonic_phrase_verification_failed() + *stranger);
        // Taken before the parts are wiped, since stranger points into that list.
        const bool listWords = stranger == parts.cend();
        for (QString &part : parts)
            SecureWipe::wipe(part);
        // The checksum is tested only when all words are in the list, and before the joined phrase
        // is wiped.
        const bool checksumFails = listWords && !MnemonicGenerator::isChecksumValid(words);
        SecureWipe::wipe(words);
        if (!listWords)
            return;
        if (checksumFails) {
            // Stops here without opening the password step; continueRestore takes up from this
            // point.
            emit checksumWarning();
            return;
        }
    }
    continueRestore();
}

void WalletImportController::continueRestore()
{
    // Tested again because the page can call this directly, after the fields may have changed.
    if (!m_nextEnabled)
        return;
    services().navigator->open(u"/passwordCreate"_s, {
                                                       {u"isFromRestore"_s, true},
                                                       // The kind's number: every opener, QML
                                                       // included, passes it, and fromArgument reads it.
                                                       {u"importType"_s, int(m_type)},
                                                       {u"name"_s, nameText()},
                                                       {u"salt"_s, m_salt.value()},
                                                       {u"importText"_s, importText()}});
}

void WalletImportController::scanAction()
{
    // The scanned text takes the same path as typed text, so the signal carries the text after any
    // cut to 12 words.
    Async::on(this, scanQrCode()).then([this](const QString &read) { emit scanned(wordsHandle(read)); });
}

void WalletImportController::wipe()
{
    SecureWipe::wipe(m_words);
    m_words.clear();
    m_salt.wipe();
}
