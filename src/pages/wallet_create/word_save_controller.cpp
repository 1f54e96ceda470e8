/*
 * Shows the backup's words from a model filled at opening and emptied on close. The argument
 * isFromBackup decides where the button leads: back to the wallet's management, or on to the
 * confirmation with the same backup.
 */
#include "pages/wallet_create/word_save_controller.h"

#include "screens/navigator.h"

using namespace Qt::StringLiterals;

void WordSaveController::onInit()
{
    m_isFromBackup = arguments().value(u"isFromBackup"_s).toBool();
    m_backup = WalletBackups::from(arguments().value(u"mnemonic"_s));
    // An empty mnemonic shows one empty word.
    m_words.setWords(m_backup ? m_backup->words() : QStringList{QString()});
}

void WordSaveController::onClose()
{
    m_words.clear();
    m_backup.reset();
}

void WordSaveController::backupedAction()
{
    if (m_isFromBackup) {
        services().navigator->backUntil(u"/walletManage"_s);
        return;
    }
    services().navigator->open(u"/wordConfirm"_s,
                               {{u"wordList"_s, WalletBackups::toArgument(m_backup)}});
}

QString WordSaveController::qrText() const
{
    return m_words.words().join(u' ');
}
