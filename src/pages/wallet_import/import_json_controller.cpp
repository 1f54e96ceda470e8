#include "pages/wallet_import/import_json_controller.h"

#include "pages/wallet_import/import_outcome.h"
#include "wallets/wallet_merge.h"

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
    m_importing = true;
    const BusyHold busy = holdBusy();
    const QByteArray text = wordsText().toUtf8();
    WalletMerge::run(this, services().store, WalletMerge::jsonDecoder([text](QString *) { return text; }))
        .then([this, busy](WalletMerge::Outcome outcome) {
            m_importing = false;
            ImportOutcome::announce(services(), outcome);
        });
}
