/*
 * Builds one JSON text from the wallet groups in the store, then lets the user copy it or save it
 * to a file. The text is made once when the page opens; copyAction() and saveAction() both use
 * that kept text and do not read the store again.
 */
#include "pages/wallet_management/export_json_controller.h"

#include "app/clock.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "store/db_util.h"
#include "store/import_json_entity.h"
#include "ui/common_utils.h"
#include "ui/secret_clipboard.h"
#include "wallets/backup_files.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExportJson, "corvid.pages.exportjson")

using namespace Qt::StringLiterals;

void ExportJsonController::onInit()
{
    if (!services().store)
        return;   // made without services (the route checks)
    initData();
}

// Entries are collected locally and m_text is set only after the last read. If the groups or one
// group's wallets cannot be read, the method leaves early and the earlier text stays, so a partial
// export is never offered.
void ExportJsonController::initData()
{
    DBUtil &store = *services().store;
    const auto groups = store.findAllWalletGroupEntity();
    if (!groups) {
        qCWarning(lcExportJson).noquote() << "reading the groups failed:" << groups.error().detail;
        return;
    }
    QList<ImportJsonWallet> entries;
    for (const WalletGroupEntity &group : *groups) {
        const auto wallets = store.getCreateWalletByGroupId(group.id);
        if (!wallets) {
            qCWarning(lcExportJson).noquote() << "reading the wallets failed:" << wallets.error().detail;
            return;
        }
        ImportJsonWallet entry;
        entry.groupName = group.groupName;
        entry.id = group.id;
        // An empty group is still exported: groups with 3 and 0 wallets give two entries, with
        // counts 3 and 0.
        entry.walletCount = wallets->size();
        for (const CreateWalletEntity &wallet : *wallets)
            entry.walletData << WalletDatum::fromWallet(wallet);
        entries << entry;
    }
    m_text = ImportJsonEntity::exportText(entries);
    emit exportTextChanged();
}

void ExportJsonController::copyAction()
{
    // Its secrets are encrypted, yet they are the wallets' secrets.
    SecretClipboard::copy(m_text, services().clock);
    services().notifier->toastKey(u"copy_to_clipboard"_s);
}

void ExportJsonController::saveAction()
{
    Translator &tr = *services().translator;
    const QString path = BackupFiles::pathFor(u"corvid-v2-export-"_s, services().clock->nowMicroseconds(), u".json"_s);
    if (const QString failure = BackupFiles::writeAtomically(path, m_text.toUtf8()); !failure.isEmpty()) {
        qCWarning(lcExportJson).noquote() << "saving the export failed:" << failure;
        services().notifier->toast(tr.translate(u"data_export_error_no_file"_s));
        return;
    }
    // Reached only after a successful write, so a failed save keeps the path of the one before.
    m_savedPath = path;
    services().notifier->toast(tr.translate(u"saved_to"_s) + u"\n "_s + tr.translate(u"desktop"_s)
                               + u":Corvid/Backups"_s);
}
