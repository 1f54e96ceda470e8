/*
 * Merges an encrypted back-up into the stored wallets. The typed key and the picked file both feed
 * editListener, which keeps the ready flag for the page. On nextAction the key is checked, turned
 * into AES key text and handed with the path to decodeBackup, which WalletMerge::run calls; its
 * result goes to ImportOutcome::announce. The typed key stays in m_key until the page closes.
 */
#include "pages/wallet_import/import_data_controller.h"

#include "core/aes_util.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"
#include "pages/wallet_import/import_outcome.h"
#include "store/backup_document.h"
#include "wallets/backup_files.h"
#include "wallets/wallet_merge.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

void ImportDataController::onInit()
{
    // The signal comes with a picked file and not when pickFileAction drops one, so ready can stay
    // true with no file held. That is why nextAction tests pickedFile() itself.
    connect(this, &FileImportController::pickedFileChanged, this, &ImportDataController::editListener);
}

void ImportDataController::onClose()
{
    SecureWipe::wipe(m_key);
}

void ImportDataController::setKey(const QString &text)
{
    // Wiped before the assignment, which would otherwise let go of the old characters uncleared.
    // Of 25 characters given, the first 20 are kept.
    SecureWipe::wipe(m_key);
    m_key = text.left(MaxKeyLength);
    editListener();
}

void ImportDataController::editListener()
{
    const bool ready = !pwdText().isEmpty() && !pickedFile().isEmpty();
    if (ready != m_ready) {
        m_ready = ready;
        emit readyChanged();
    }
}

// Reads, decrypts and decodes the file on a worker.
static WalletMerge::Decoded decodeBackup(const QString &path, QString keyText)
{
    WalletMerge::Decoded decoded;
    decoded.backup = true;
    const std::optional<QByteArray> bytes = BackupFiles::readAtMost(path, FileImportController::MaxBackupFileBytes,
                                                                    &decoded.error);
    if (!bytes) {
        SecureWipe::wipe(keyText);
        return decoded;
    }
    try {
        QByteArray utf8 = AESUtil::aesDecryptUtf8(*bytes, keyText);
        const auto document = BackupDocument::parseForMerge(utf8);
        SecureWipe::wipe(utf8);
        if (!document) {
            decoded.error = u"the back-up is not JSON"_s;
        } else if (auto merge = BackupDocument::readMerge(*document); !merge) {
            decoded.error = merge.error().detail;
        } else {
            decoded.merge = std::move(*merge);
        }
        // It opened with the key: a document it cannot read was cut short,
        // or never was a back-up.
        decoded.damaged = !decoded.merge;
    } catch (const CoreError &error) {
        // A CoreError leaves the block before damaged is set, so such a failure carries an error
        // text only.
        decoded.error = error.message();
    }
    SecureWipe::wipe(keyText);
    return decoded;
}

void ImportDataController::nextAction()
{
    if (m_importing)
        return;
    if (pickedFile().isEmpty()) {
        toast(u"select_data_file"_s);
        return;
    }
    const QString key = pwdText();
    if (!BackupFiles::isUsableKey(key)) {
        toast(u"password_consists"_s);
        return;
    }
    m_importing = true;
    const BusyHold busy = holdBusy();
    const QString path = pickedFile();
    const QString keyText = WalletPwdUtil::generateAESKey(key);
    WalletMerge::run(this, services().store, [path, keyText] { return decodeBackup(path, keyText); })
        .then([this, busy](const WalletMerge::Result &result) {
            // Cleared before the outcome is told, so the page can start another import whatever
            // the result was. The captured busy keeps the hold alive until this continuation is
            // gone.
            m_importing = false;
            ImportOutcome::announce(services(), result);
        });
}
