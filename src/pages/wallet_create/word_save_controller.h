#pragma once

#include "pages/wallet_create/word_list_model.h"
#include "screens/page_controller.h"
#include "wallets/wallet_backup.h"

#include <QtQml/qqmlregistration.h>

// "/wordSave": the words, numbered, for the user to write down; then the
// confirmation (or, for a wallet already backed up, back to its management).
// The words are wiped from the model when the page closes.
class WordSaveController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool isFromBackup READ isFromBackup CONSTANT)
    Q_PROPERTY(WordListModel *words READ words CONSTANT)

public:
    bool isFromBackup() const { return m_isFromBackup; }
    WordListModel *words() { return &m_words; }

    Q_INVOKABLE void backupedAction();
    // The words joined by single blanks for the QR code dialog, read once
    // when it opens.
    Q_INVOKABLE QString qrText() const;

protected:
    void onInit() override;
    void onClose() override;

private:
    bool m_isFromBackup = false;
    WalletBackupRef m_backup;
    WordListModel m_words;
};
