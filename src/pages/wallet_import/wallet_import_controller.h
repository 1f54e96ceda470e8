#pragma once

#include "pages/wallet_import/wallet_import_type.h"
#include "screens/page_controller.h"
#include "wallets/salt_pair.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "/walletImport": the words (with an optional passphrase) or the private
// key of an existing wallet and its name, checked as typed and handed on to
// the password step, which derives and stores the wallet.
class WalletImportController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(int importType READ importType CONSTANT)
    Q_PROPERTY(bool textValid READ textValid NOTIFY textValidChanged)
    Q_PROPERTY(bool saltSelected READ saltSelected NOTIFY saltSelectedChanged)
    Q_PROPERTY(bool saltMismatch READ saltMismatch NOTIFY saltMismatchChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)

public:
    static constexpr int WordCount = 12;

    int importType() const { return m_type; }
    bool textValid() const { return m_textValid; }
    bool saltSelected() const { return m_salt.selected(); }
    bool saltMismatch() const { return m_saltMismatch; }
    bool nextEnabled() const { return m_nextEnabled; }

    QString wordsText() const { return m_words.trimmed(); }
    QString nameText() const { return m_name.trimmed(); }
    QString saltText() const { return m_salt.salt(); }
    QString saltRepeatText() const { return m_salt.repeat(); }

    // The restore text changed; answers the text the field should hold
    // (more than 12 words are cut to the first 12).
    Q_INVOKABLE QString wordsHandle(const QString &text);
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setSalt(const QString &text);
    Q_INVOKABLE void setSaltRepeat(const QString &text);
    Q_INVOKABLE void changeBoxSelected();
    // "next_step": a word outside the list is refused by name; words whose
    // checksum fails ask for a confirmation first (checksumWarning);
    // continueRestore() then goes on.
    Q_INVOKABLE void nextAction();
    Q_INVOKABLE void continueRestore();
    // Opens the scanner and puts what it reads into the restore text.
    Q_INVOKABLE void scanAction();

    void tfHandle();
    // The restore text as the password step receives it.
    QString importText() const;

signals:
    void textValidChanged();
    void saltSelectedChanged();
    void saltMismatchChanged();
    void nextEnabledChanged();
    // The words are all list words but their checksum fails: most likely a
    // mistyped word that would restore an unrelated, empty wallet.
    void checksumWarning();
    // A scanned text for the restore field.
    void scanned(const QString &text);

protected:
    void onInit() override;
    void onClose() override;

private:
    QStringList pieces() const;
    void wipe();

    WalletImportType::Value m_type = WalletImportType::word;
    QString m_words;
    QString m_name;
    SaltPair m_salt;
    bool m_textValid = false;
    bool m_saltMismatch = false;
    bool m_nextEnabled = false;
};
