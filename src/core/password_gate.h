#pragma once

#include "core/biometric_prompt.h"
#include "core/wallet_secrets.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <functional>
#include <memory>
#include <optional>

// The gate every screen that spends or reveals a wallet's secrets passes:
// with biometric unlock on, a successful prompt and the kept password (once
// it proves to open the wallet); otherwise, or when that fails, the password
// dialog, again after each wrong entry for as long as the user asks.
class PasswordGate : public QObject
{
    Q_OBJECT

public:
    struct Dialogs
    {
        // The password dialog: the entry, or nothing when cancelled.
        std::function<QFuture<std::optional<QString>>()> askPassword;
        // The verification-failed dialog: true for "verification_again".
        std::function<QFuture<bool>()> askRetry;
    };

    // The biometric prompt's texts, read at each prompt so that they follow
    // a language switch.
    using PromptTexts = std::function<BiometricPromptTexts()>;

    PasswordGate(Dialogs dialogs, PromptTexts promptTexts, QObject *parent = nullptr);
    ~PasswordGate() override;

    // The wallet password, or nothing when the user gave up. One request at
    // a time; a new one cancels the previous.
    QFuture<std::optional<QString>> obtain(const WalletSecrets &wallet);

    // Delay before the verification-failed dialog.
    static constexpr int kRetryDelayMs = 200;

private:
    void tryBiometric();
    void askPassword();
    void checkEntry(const std::optional<QString> &entry);
    void finish(const std::optional<QString> &password);

    Dialogs m_dialogs;
    PromptTexts m_promptTexts;
    WalletSecrets m_wallet;
    std::unique_ptr<QPromise<std::optional<QString>>> m_promise;
    quint64 m_generation = 0; // drops answers that belong to an earlier request
};
