#include "pages/wallet_import/file_import_controller.h"

#include "app/notifier.h"
#include "app/translator.h"
#include "wallets/backup_files.h"

using namespace Qt::StringLiterals;

void FileImportController::pickFileAction()
{
    // Dropped quietly: the shown name and the import button stay as they
    // were until a file is picked, and confirming without one names the fault.
    m_pickedFile.clear();
    emit pickFileRequested();
}

void FileImportController::filePicked(const QUrl &url)
{
    if (url.isLocalFile())
        setPickedFile(url.toLocalFile());
}

void FileImportController::setPickedFile(const QString &path)
{
    m_pickedFile = path;
    m_shownFileName = BackupFiles::shownName(path);
    emit pickedFileChanged();
}

void FileImportController::toast(const QString &key)
{
    services().notifier->toastKey(key);
}
