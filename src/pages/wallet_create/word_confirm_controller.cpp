/*
 * Checks the user's order of the words against the backup's. Opening fills the shuffled list, each
 * tap moves a word in or out of the chips, and the result is compared again after each tap. Only a
 * full match lets nextAction store the wallet; closing clears all the word lists.
 */
#include "pages/wallet_create/word_confirm_controller.h"

#include "app/notifier.h"
#include "core/secure_wipe.h"
#include "pages/wallet_create/main_page_entry.h"
#include "screens/navigator.h"
#include "state/session.h"
#include "wallets/wallet_flow.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

void WordConfirmController::onInit()
{
    m_backup = WalletBackups::from(arguments().value(u"wordList"_s));
    if (m_backup)
        m_wordList = m_backup->words();
    QStringList shuffled = m_wordList;
    std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::system());
    m_shuffled.setWords(shuffled);
    for (QString &word : shuffled)
        SecureWipe::wipe(word);
}

void WordConfirmController::onClose()
{
    m_shuffled.clear();
    m_chips.clear();
    for (QString &word : m_wordList)
        SecureWipe::wipe(word);
    m_wordList.clear();
    m_backup.reset();
}

void WordConfirmController::selectWord(const QString &word)
{
    // Read before the chips change: -1 means the word is being added, otherwise it is the place it
    // leaves. Example: for the order one, two, three, the taps three, one, two are all marked
    // wrong; taking three back moves the others to places 0 and 1 and clears their marks.
    const int chosen = m_chips.indexOf(word);
    if (chosen >= 0) {
        while (m_chips.indexOf(word) >= 0)
            m_chips.removeAt(m_chips.indexOf(word));
        // The later chips moved up a place: each mark says again whether
        // its chip stands where its word belongs.
        for (int position = chosen; position < m_chips.count(); ++position)
            m_chips.setMarked(position, m_wordList.value(position) != m_chips.wordAt(position));
    } else {
        const int position = m_chips.count();
        // A wrong word still becomes a chip and stays until it is tapped again.
        const bool wrong = m_wordList.value(position) != word;
        m_chips.append(word, wrong);
        if (wrong)
            services().notifier->toastKey(u"please_select_mnemonic"_s);
    }
    m_shuffled.setMarked(m_shuffled.indexOf(word), chosen < 0);

    // Without a backup both lists are empty and would compare equal, so an empty word list never
    // counts as correct.
    const bool allCorrect = !m_wordList.isEmpty() && m_chips.words() == m_wordList;
    if (allCorrect != m_allCorrect) {
        m_allCorrect = allCorrect;
        emit allCorrectChanged();
    }
}

void WordConfirmController::nextAction()
{
    // A second tap while the first stores is ignored.
    if (!m_allCorrect || !m_backup || m_storing)
        return;
    // Lowered again only on the failure paths, so that the user can retry; after a success it
    // stays set and further taps do nothing.
    m_storing = true;
    CreateWalletEntity wallet = m_backup->wallet();
    wallet.isBackUp = true;
    bool stored = false;
    if (m_backup->isStored()) {
        // Only the back-up and selection of the row as stored now: the
        // copy that came with the words may be older than the row.
        const StoreResult<bool> confirmed = WalletFlow::confirmBackup(*services().store, wallet.id);
        stored = confirmed && *confirmed;
    } else {
        StoreResult<bool> added = WalletFlow::addWallet(*services().store, wallet, true);
        stored = added && *added;
        // A call that worked but answered false gets its own message; a call that failed leaves
        // `stored` false and ends in the general one below.
        if (added && !*added) {
            m_storing = false;
            services().notifier->toastKey(u"import_fail"_s);
            return;
        }
    }
    if (!stored) {
        m_storing = false;
        services().notifier->toastKey(u"create_wallet_fail"_s);
        return;
    }
    if (services().session->isFromGuide()) {
        services().navigator->push(u"/createSuccess"_s);
        return;
    }
    services().notifier->toastKey(u"create_wallet_success"_s);
    MainPageEntry::open(services());
}
