/*
 * Takes a typed key, reads the whole store into memory and writes it out as one encrypted back-up
 * file. setKey() keeps the text and drives the ready flag; exportAction() checks the key, dumps
 * the store on the calling thread and hands the bytes to a worker that encrypts and writes them.
 * The result comes back to the controller, which records the path and emits exported().
 * shareAction() depends on that path, so it does nothing until one export has succeeded.
 */
#include "pages/wallet_management/export_data_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/aes_util.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"
#include "screens/navigator.h"
#include "store/db_util.h"
#include "ui/common_utils.h"
#include "wallets/backup_files.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcExportData, "corvid.pages.exportdata")

using namespace Qt::StringLiterals;

void ExportDataController::onClose()
{
    SecureWipe::wipe(m_key);
}

// The cut to MaxKeyLength comes before pwdText() trims, so two leading spaces and 20 characters
// leave an 18-character key. Text of spaces alone trims to nothing and is not ready. Ready means
// only "not empty"; exportAction() decides whether the key is usable.
void ExportDataController::setKey(const QString &text)
{
    SecureWipe::wipe(m_key);
    m_key = text.left(MaxKeyLength);
    const bool ready = !pwdText().isEmpty();
    if (ready != m_ready) {
        m_ready = ready;
        emit readyChanged();
    }
}

// Encrypts into the file on a worker: "" when written, else why not.
static QString encryptAndWrite(QByteArray document, QString keyText, const QString &path)
{
    // A CoreError becomes the callback's returned text, so an encryption failure is reported as a
    // string just like a write failure.
    const QString failure = BackupFiles::writeAtomically(path, [&](QIODevice &file) {
        try {
            AESUtil::aesEncryptTo(document, keyText, file);
            return QString();
        } catch (const CoreError &error) {
            return error.message();
        }
    });
    SecureWipe::wipe(document);
    SecureWipe::wipe(keyText);
    return failure;
}

void ExportDataController::exportAction()
{
    if (m_exporting)
        return;
    const QString key = pwdText();
    Translator &tr = *services().translator;
    if (!BackupFiles::isUsableKey(key)) {
        services().notifier->toast(tr.translate(u"password_consists"_s));
        return;
    }
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    if (const auto read = services().store->exportToFile(document); !read) {
        SecureWipe::wipe(document.buffer());
        qCWarning(lcExportData).noquote() << "reading the store failed:" << read.error().detail;
        services().notifier->toast(tr.translate(u"data_export_error_no_file"_s));
        return;
    }
    // Set only after the key check and the store read, whose early returns would otherwise leave
    // it set and block later exports.
    m_exporting = true;
    const QString path = BackupFiles::pathFor(u"corvid-v2-data-backup-"_s, services().clock->nowMicroseconds(),
                                                u".tov"_s);
    // Under the overlay: a large store takes seconds to encrypt and write,
    // and the page's dialog needs the page still open when it is done.
    const BusyHold busy = holdBusy();
    // The exchange empties the buffer here, so the worker is given the plain bytes instead of
    // sharing them with this method.
    Async::on(this, QtConcurrent::run(encryptAndWrite, std::exchange(document.buffer(), {}),
                                      WalletPwdUtil::generateAESKey(key), path))
        .then([this, busy, path](const QString &failure) {
            // Cleared before the failure check, so a failed export can be tried again.
            // m_writtenPath then still names the last file that was written.
            m_exporting = false;
            if (!failure.isEmpty()) {
                qCWarning(lcExportData).noquote() << "writing the back-up failed:" << failure;
                services().notifier->toastKey(u"data_export_error_no_file"_s);
                return;
            }
            m_writtenPath = path;
            emit exported();
        });
}

void ExportDataController::shareAction()
{
    if (m_writtenPath.isEmpty())
        return;
    // The desktop way to share a file: its folder opens and its path is on
    // the clipboard.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_writtenPath).absolutePath()));
    CommonUtils::copy(QDir::toNativeSeparators(m_writtenPath));
}

void ExportDataController::openExportJson()
{
    services().navigator->open(u"/exportJson"_s);
}
