/*
 * Shows a private key handed over as a route argument and keeps it only while the page is open.
 */
#include "pages/wallet_management/key_backup_controller.h"

#include "app/notifier.h"
#include "ui/secret_clipboard.h"
#include "core/secure_wipe.h"

using namespace Qt::StringLiterals;

void KeyBackupController::onInit()
{
    QString key = arguments().value(u"privateKey"_s).toString();
    // The concatenation builds a new string, so wiping key afterwards leaves the shown text
    // intact.
    m_shownKey = u"0x"_s + key;
    SecureWipe::wipe(key);
}

void KeyBackupController::onClose()
{
    SecureWipe::wipe(m_shownKey);
    m_shownKey.clear();
}

void KeyBackupController::copyAction()
{
    // Only on the user's tap: the key reaches the clipboard asked.
    SecretClipboard::copy(m_shownKey, services().clock);
    services().notifier->toastKey(u"copy_to_clipboard"_s);
}
