/*
 * Merges a JSON export from the picked file, using the same decoder and outcome handling as pasted
 * text.
 */
#include "pages/wallet_import/import_json_file_controller.h"

#include "pages/wallet_import/import_outcome.h"
#include "wallets/backup_files.h"
#include "wallets/wallet_merge.h"

using namespace Qt::StringLiterals;

void ImportJsonFileController::nextAction()
{
    if (m_importing)
        return;
    if (pickedFile().isEmpty()) {
        toast(u"select_data_file"_s);
        return;
    }
    m_importing = true;
    const BusyHold busy = holdBusy();
    const QString path = pickedFile();
    // The path is captured by value because the decoder calls this reader later; a read failure is
    // reported through error.
    auto read = [path](QString *error) { return BackupFiles::readAtMost(path, MaxJsonFileBytes, error); };
    WalletMerge::run(this, services().store, WalletMerge::jsonDecoder(read))
        .then([this, busy](const WalletMerge::Result &result) {
            m_importing = false;
            ImportOutcome::announce(services(), result);
        });
}
