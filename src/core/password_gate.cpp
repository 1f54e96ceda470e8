/*
 * Runs one request at a time for a wallet's password, as a chain of asynchronous steps. obtain()
 * starts the chain: biometric prompts while the policy allows them, then the password dialog, then
 * the policy's answer to a wrong password, which may start the chain again. Each outcome goes
 * through finish(), which settles the caller's future. Every step remembers m_generation when it
 * starts and drops its answer if the number has moved on, so a late dialog can't touch a newer
 * request.
 */
#include "core/password_gate.h"

#include "core/async.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The answer of future, or fallback when it ends unanswered (its reader,
// store or dialog went away), so that a request always ends.
template<typename T>
QFuture<T> orOnCancel(QFuture<T> future, T fallback)
{
    return future.onCanceled([fallback] { return fallback; });
}

// Finishes after ms, or is cancelled when context goes first.
QFuture<void> after(int ms, QObject *context)
{
    if (ms <= 0)
        return QtFuture::makeReadyFuture();
    // After the return only the timer's lambda holds the promise. If context is destroyed first,
    // the lambda goes with the timer, and an unfinished QPromise cancels its future when
    // destroyed.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QTimer::singleShot(ms, context, [promise] { promise->finish(); });
    return promise->future();
}

FailureDialog verificationFailed()
{
    return {u"password_verification_failed"_s, u"password_verification_failed_input"_s, u"cancel"_s, {}};
}

}

GatePolicy GatePolicy::send()
{
    return {.failureDialog = verificationFailed(), .failureDelayMs = PasswordGate::kRetryDelayMs};
}

// The non-empty right button is what lets refuse() start over; the 200 ms delay comes from send().
GatePolicy GatePolicy::retrying()
{
    GatePolicy policy = send();
    policy.failureDialog->rightButton = u"verification_again"_s;
    return policy;
}

GatePolicy GatePolicy::walletManagement()
{
    return {.failureDialog = FailureDialog{u"password_error"_s, u"password_verification_failed"_s, u"close"_s, {}}};
}

// When a prompt opens this gate the result carries no password, so the caller must not count on
// one.
GatePolicy GatePolicy::walletDelete()
{
    GatePolicy policy = walletManagement();
    policy.biometricPrompts = 2;
    policy.biometricAlone = true;
    return policy;
}

// With no failure dialog set, refuse() takes its toast branch and the request ends at once.
GatePolicy GatePolicy::paymentSetting()
{
    return {.biometricPrompts = 0, .failureToast = u"password_verification_failed"_s};
}

GatePolicy GatePolicy::fullNode()
{
    return {.biometricPrompts = 0, .failureToast = u"password_error"_s};
}

GatePolicy GatePolicy::bridge()
{
    return {.biometricPrompts = 1, .failureToast = u"password_error"_s};
}

PasswordGate::PasswordGate(Dialogs dialogs, PromptTexts promptTexts, QObject *parent)
    : QObject(parent), m_dialogs(std::move(dialogs)), m_promptTexts(std::move(promptTexts))
{
}

PasswordGate::~PasswordGate()
{
    // Whoever still waits gets Cancelled, the default GateResult, instead of a future left open.
    finish({});
}

QFuture<GateResult> PasswordGate::obtain(const WalletSecrets &wallet, const GatePolicy &policy)
{
    // Ends the earlier request before its wallet, policy and promise are overwritten.
    finish({});
    ++m_generation;
    m_wallet = wallet;
    m_policy = policy;
    m_promise = std::make_unique<QPromise<GateResult>>();
    m_promise->start();
    // Taken before begin(), since finish() resets m_promise and the request may already have ended
    // by the time begin() returns.
    QFuture<GateResult> future = m_promise->future();
    begin();
    return future;
}

// The new gate has its own promise and generation, so its requests don't cancel those of this one.
// It has no parent; the caller owns it.
std::unique_ptr<PasswordGate> PasswordGate::naming(std::function<QString()> requester) const
{
    auto gate = std::make_unique<PasswordGate>(m_dialogs, m_promptTexts);
    gate->m_requester = std::move(requester);
    return gate;
}

QFuture<bool> PasswordGate::showFailure(const FailureDialog &dialog) const
{
    return m_dialogs.showFailure ? orOnCancel(m_dialogs.showFailure(dialog), false)
                                 : QtFuture::makeReadyFuture(false);
}

void PasswordGate::begin()
{
    // A wallet without isNoPwd gets no prompts, whatever the policy says. begin() also runs on a
    // retry, which restores the full number.
    m_promptsLeft = m_wallet.isNoPwd ? std::clamp(m_policy.biometricPrompts, 0, 2) : 0;
    next();
}

void PasswordGate::next()
{
    if (m_promptsLeft > 0) {
        // Counted before the prompt is shown: with 2 allowed, the first failure leaves 1 and
        // prompts again, the second leaves 0 and leads to the dialog.
        --m_promptsLeft;
        tryBiometric();
    } else {
        askPassword();
    }
}

void PasswordGate::tryBiometric()
{
    const quint64 generation = m_generation;
    const BiometricPromptTexts texts = m_promptTexts ? m_promptTexts() : BiometricPromptTexts{};
    Async::on(this, orOnCancel(WalletPwdUtil::authenticate(texts), false)).then([this, generation](bool verified) {
        if (generation != m_generation)
            return;
        if (!verified) {
            next();
            return;
        }
        // Checked before decryption, so the kept password is never read under this policy.
        if (m_policy.biometricAlone) {
            finish({GateResult::Opened, std::nullopt});
            return;
        }
        const BiometricEntity pair{m_wallet.biometricEncrypt, m_wallet.biometricIV};
        Async::on(this, orOnCancel(WalletPwdUtil::decryptBiometricData(pair), QString())).then([this, generation](QString password) {
            if (generation != m_generation)
                return;
            // A kept password that no longer opens the wallet (changed,
            // damaged or from another machine) is not used.
            if (!password.isEmpty() && WalletPwdUtil::checkWalletPwd(m_wallet, password))
                finish({GateResult::Opened, password});
            else
                askPassword();
            // The result given to finish() stays readable, because wipe() detaches from a shared
            // buffer before overwriting.
            SecureWipe::wipe(password);
        });
    });
}

void PasswordGate::askPassword()
{
    const quint64 generation = m_generation;
    const QString requester = m_requester ? m_requester() : QString();
    // askPassword is called without a test, so it must be set; showFailure and toast may be left
    // empty.
    auto entered = orOnCancel(m_dialogs.askPassword(requester), std::optional<QString>());
    Async::on(this, entered).then([this, generation](std::optional<QString> entry) {
        if (generation == m_generation)
            checkEntry(entry);
        // Outside the generation check, so an entry that arrives too late is wiped as well.
        if (entry)
            SecureWipe::wipe(*entry);
    });
}

void PasswordGate::checkEntry(const std::optional<QString> &entry)
{
    // Only a missing entry counts as cancelled; an empty text is checked like any other password.
    if (!entry)
        finish({});
    else if (WalletPwdUtil::checkWalletPwd(m_wallet, *entry))
        finish({GateResult::Opened, entry});
    else
        refuse();
}

void PasswordGate::refuse()
{
    if (!m_policy.failureDialog) {
        if (!m_policy.failureToast.isEmpty() && m_dialogs.toast)
            m_dialogs.toast(m_policy.failureToast);
        finish({GateResult::WrongPassword, std::nullopt});
        return;
    }
    const quint64 generation = m_generation;
    // Copied, because a new obtain() may replace m_policy during the delay or while the dialog is
    // open.
    const FailureDialog dialog = *m_policy.failureDialog;
    Async::on(this, after(m_policy.failureDelayMs, this))
        .then([this, generation, dialog] {
            // For an outdated request the cancelled future passes through unwrap(), and the last
            // step doesn't run.
            return generation == m_generation ? showFailure(dialog) : Async::cancelled<bool>();
        })
        .unwrap()
        .then([this, generation, dialog](bool again) {
            if (generation != m_generation)
                return;
            // Starting over keeps the promise, wallet and generation, so the caller's future stays
            // open across retries.
            if (again && !dialog.rightButton.isEmpty())
                begin();
            else
                finish({GateResult::WrongPassword, std::nullopt});
        });
}

void PasswordGate::finish(GateResult result)
{
    // No promise means no open request, which makes a repeated call harmless.
    if (!m_promise)
        return;
    m_promise->addResult(result);
    m_promise->finish();
    m_promise.reset();
    // Answers still on their way to this request no longer match and are dropped.
    ++m_generation;
    m_wallet = WalletSecrets();
}
