/*
 * Declares the controller behind the name and salt step. Its setters change the name or the salt
 * pair, and checkNextValid then derives the two flags that the page binds to. The salt pair holds
 * both entries and its own selection state, so this class only forwards to it.
 */
#pragma once

#include "screens/page_controller.h"
#include "wallets/new_wallet.h"
#include "wallets/salt_pair.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// "/walletCreate": the new wallet's name and optional seed passphrase
// ("salt"), handed on to the password step. Nothing is stored here.
class WalletCreateController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the controller registry")
    Q_PROPERTY(bool saltSelected READ saltSelected NOTIFY saltSelectedChanged)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY nextEnabledChanged)
    Q_PROPERTY(bool saltMismatch READ saltMismatch NOTIFY saltMismatchChanged)

public:
    static constexpr int MaxNameLength = NewWallet::kMaxNameLength;

    bool saltSelected() const { return m_salt.selected(); }
    bool nextEnabled() const { return m_nextEnabled; }
    bool saltMismatch() const { return m_saltMismatch; }

    // The trimmed name is both what gets validated and what gets handed on, so a name of spaces
    // alone counts as empty.
    QString nameText() const { return m_name.trimmed(); }
    QString saltText() const { return m_salt.salt(); }
    QString saltRepeatText() const { return m_salt.repeat(); }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setSalt(const QString &text);
    Q_INVOKABLE void setSaltRepeat(const QString &text);
    Q_INVOKABLE void changeSaltBoxSelected();
    Q_INVOKABLE void nextAction();

    // Must run after any change to the name or the salt pair, as the flags below are cached and
    // not computed on reading.
    void checkNextValid();

signals:
    void saltSelectedChanged();
    void nextEnabledChanged();
    void saltMismatchChanged();

protected:
    void onClose() override;

private:
    QString m_name;
    SaltPair m_salt;
    // Starts off because the name is empty at first.
    bool m_nextEnabled = false;
    bool m_saltMismatch = false;
};
