/*
 * Takes a pasted wallet export from the field to the merge. tfHandle keeps the latest text and the
 * enabled flag, and nextAction runs that text through the JSON decoder and lets ImportOutcome tell
 * the result.
 */
#include "pages/wallet_import/import_json_controller.h"

#include "app/notifier.h"
#include "pages/wallet_import/file_import_controller.h"
#include "pages/wallet_import/import_outcome.h"
#include "wallets/wallet_merge.h"

using namespace Qt::StringLiterals;

void ImportJsonController::tfHandle(const QString &text)
{
    m_text = text;
    const bool enabled = !wordsText().isEmpty();
    if (enabled != m_nextEnabled) {
        m_nextEnabled = enabled;
        emit nextEnabledChanged();
    }
}

void ImportJsonController::nextAction()
{
    if (!m_nextEnabled || m_importing)
        return;
    // The limit counts UTF-8 bytes, not characters: 20,000,000 two-byte characters make 40,000,000
    // bytes, above the 33,554,432 allowed.
    const QByteArray text = wordsText().toUtf8();
    // Pasted text is held to the bound of a picked file.
    if (text.size() > FileImportController::MaxJsonFileBytes) {
        services().notifier->toastKey(u"import_text_too_large"_s);
        return;
    }
    m_importing = true;
    const BusyHold busy = holdBusy();
    WalletMerge::run(this, services().store, WalletMerge::jsonDecoder([text](QString *) { return text; }))
        .then([this, busy](const WalletMerge::Result &result) {
            m_importing = false;
            ImportOutcome::announce(services(), result);
        });
}
