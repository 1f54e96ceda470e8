#pragma once

#include "pages/wallet_create/word_list_model.h"
#include "screens/page_controller.h"
#include "wallets/wallet_backup.h"

#include <QtQml/qqmlregistration.h>

// "/wordConfirm": the user taps the shuffled words back into their order;
// "next" then stores the wallet those words belong to (passed in with them)
// as backed up and selected. Nothing is stored before.
class WordConfirmController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    // The words in random order; "marked" while chosen.
    Q_PROPERTY(WordListModel *shuffled READ shuffled CONSTANT)
    // The chosen words in tap order; "marked" when chosen out of place.
    Q_PROPERTY(WordListModel *chips READ chips CONSTANT)
    Q_PROPERTY(bool allCorrect READ allCorrect NOTIFY allCorrectChanged)

public:
    WordListModel *shuffled() { return &m_shuffled; }
    WordListModel *chips() { return &m_chips; }
    bool allCorrect() const { return m_allCorrect; }

    // Chooses a word, or takes a chosen one back.
    Q_INVOKABLE void selectWord(const QString &word);
    Q_INVOKABLE void nextAction();

signals:
    void allCorrectChanged();

protected:
    void onInit() override;
    void onClose() override;

private:
    QStringList m_wordList;
    WalletBackupRef m_backup;
    WordListModel m_shuffled;
    WordListModel m_chips;
    bool m_allCorrect = false;
    bool m_storing = false;
};
