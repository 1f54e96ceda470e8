#pragma once

#include "core/biometric_prompt.h"
#include "core/wallet_secrets.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// The kit's failure dialog (WalletCommonDialog of the fail kind, or of the
// warning kind for a question). Texts are translation keys, the message's
// template filled with its arguments; without a right button the left one
// is the only one.
struct FailureDialog
{
    QString title;
    QString message;
    QString leftButton;
    QString rightButton;
    QVariantList messageArgs = {};
    bool warning = false;

    bool operator==(const FailureDialog &) const = default;
};

// What one gate request does, chosen by the screen that asks: how many
// biometric prompts a password-free wallet gets before the password dialog,
// and what a wrong password leads to.
struct GatePolicy
{
    int biometricPrompts = 1;      // 0 to 2
    bool biometricAlone = false;   // a passed prompt opens by itself; the kept password is not read
    // A wrong password shows this dialog after failureDelayMs; its right
    // button, where there is one, runs the whole gate again from its first
    // prompt. Without a dialog, the toast (a key) and the gate ends.
    std::optional<FailureDialog> failureDialog{};
    int failureDelayMs = 0;
    QString failureToast{};

    // The send screen: one "cancel" button, nothing asks again.
    static GatePolicy send();
    // Cross-instance transfer and governance: "verification_again" reruns the gate.
    static GatePolicy retrying();
    // Wallet management's unlock (key and words back-up): "password_error".
    static GatePolicy walletManagement();
    // Deleting a wallet: a passed prompt alone will do, and a failed first
    // prompt gets a second one before the dialog.
    static GatePolicy walletDelete();
    // The password-free payment switch: always the dialog, and a toast for a
    // wrong password.
    static GatePolicy paymentSetting();
    // Full-node payments: the dialog only, a toast for a wrong password.
    static GatePolicy fullNode();
    // The browser's bridge: one prompt, then a toast for a wrong password.
    static GatePolicy bridge();
};

// How a gate request ended.
struct GateResult
{
    enum Kind { Opened, Cancelled, WrongPassword };

    Kind kind = Cancelled;
    // Opened: the password, unless a biometric prompt alone opened the gate.
    std::optional<QString> password;

    bool opened() const { return kind == Opened; }
};

// The gate every screen that spends or reveals a wallet's secrets passes:
// with biometric unlock on, a successful prompt and the kept password (once
// it proves to open the wallet; a kept password that does not goes on to
// the dialog); otherwise, or when the prompts fail, the password dialog.
// What a wrong password does is the caller's policy.
class PasswordGate : public QObject
{
    Q_OBJECT

public:
    struct Dialogs
    {
        // The password dialog: the entry, or nothing when cancelled. It names
        // `requester` when one is given (a web page's origin).
        std::function<QFuture<std::optional<QString>>(const QString &requester)> askPassword;
        // The failure dialog: true for its right button.
        std::function<QFuture<bool>(const FailureDialog &dialog)> showFailure;
        // A toast of a translation key.
        std::function<void(const QString &key)> toast;
    };

    // The biometric prompt's texts, read at each prompt so that they follow
    // a language switch.
    using PromptTexts = std::function<BiometricPromptTexts()>;

    PasswordGate(Dialogs dialogs, PromptTexts promptTexts, QObject *parent = nullptr);
    ~PasswordGate() override;

    // One request at a time; a new one ends the previous as cancelled.
    QFuture<GateResult> obtain(const WalletSecrets &wallet, const GatePolicy &policy);

    // A gate of its own with the same dialogs, whose password dialog names
    // who asks: `requester` is read each time the dialog opens.
    std::unique_ptr<PasswordGate> naming(std::function<QString()> requester) const;

    // The same failure dialog for what goes wrong after the gate (a
    // broadcast the node did not take): true for its right button.
    QFuture<bool> showFailure(const FailureDialog &dialog) const;

    // Delay before the failure dialog of the send and retrying policies.
    static constexpr int kRetryDelayMs = 200;

private:
    void begin();
    void next();
    void tryBiometric();
    void askPassword();
    void checkEntry(const std::optional<QString> &entry);
    void refuse();
    void finish(GateResult result);

    Dialogs m_dialogs;
    PromptTexts m_promptTexts;
    std::function<QString()> m_requester;
    WalletSecrets m_wallet;
    GatePolicy m_policy;
    int m_promptsLeft = 0;
    std::unique_ptr<QPromise<GateResult>> m_promise;
    quint64 m_generation = 0; // drops answers that belong to an earlier request
};
