#include "core/password_gate.h"

#include "core/async.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"

#include <QTimer>

namespace {

// The answer of future, or fallback when it ends unanswered (its reader,
// store or dialog went away), so that a request always ends.
template<typename T>
QFuture<T> orOnCancel(QFuture<T> future, T fallback)
{
    return future.onCanceled([fallback] { return fallback; });
}

}

PasswordGate::PasswordGate(Dialogs dialogs, PromptTexts promptTexts, QObject *parent)
    : QObject(parent), m_dialogs(std::move(dialogs)), m_promptTexts(std::move(promptTexts))
{
}

PasswordGate::~PasswordGate()
{
    finish(std::nullopt);
}

QFuture<std::optional<QString>> PasswordGate::obtain(const WalletSecrets &wallet)
{
    finish(std::nullopt);
    ++m_generation;
    m_wallet = wallet;
    m_promise = std::make_unique<QPromise<std::optional<QString>>>();
    m_promise->start();
    QFuture<std::optional<QString>> future = m_promise->future();
    if (m_wallet.isNoPwd)
        tryBiometric();
    else
        askPassword();
    return future;
}

void PasswordGate::tryBiometric()
{
    const quint64 generation = m_generation;
    Async::on(this, orOnCancel(WalletPwdUtil::authenticate(m_promptTexts ? m_promptTexts() : BiometricPromptTexts{}), false)).then([this, generation](bool verified) {
        if (generation != m_generation)
            return;
        if (!verified) {
            askPassword();
            return;
        }
        const BiometricEntity pair{m_wallet.biometricEncrypt, m_wallet.biometricIV};
        Async::on(this, orOnCancel(WalletPwdUtil::decryptBiometricData(pair), QString())).then([this, generation](QString password) {
            if (generation != m_generation)
                return;
            // A kept password that no longer opens the wallet (changed,
            // damaged or from another machine) is not used.
            if (!password.isEmpty() && WalletPwdUtil::checkWalletPwd(m_wallet, password))
                finish(password);
            else
                askPassword();
            SecureWipe::wipe(password);
        });
    });
}

void PasswordGate::askPassword()
{
    const quint64 generation = m_generation;
    auto entered = orOnCancel(m_dialogs.askPassword(), std::optional<QString>());
    Async::on(this, entered).then([this, generation](std::optional<QString> entry) {
        if (generation == m_generation)
            checkEntry(entry);
        if (entry)
            SecureWipe::wipe(*entry);
    });
}

void PasswordGate::checkEntry(const std::optional<QString> &entry)
{
    if (!entry) {
        finish(std::nullopt);
        return;
    }
    if (WalletPwdUtil::checkWalletPwd(m_wallet, *entry)) {
        finish(entry);
        return;
    }
    const quint64 generation = m_generation;
    QTimer::singleShot(kRetryDelayMs, this, [this, generation] {
        if (generation != m_generation)
            return;
        Async::on(this, orOnCancel(m_dialogs.askRetry(), false)).then([this, generation](bool again) {
            if (generation != m_generation)
                return;
            if (again)
                askPassword();
            else
                finish(std::nullopt);
        });
    });
}

void PasswordGate::finish(const std::optional<QString> &password)
{
    if (!m_promise)
        return;
    m_promise->addResult(password);
    m_promise->finish();
    m_promise.reset();
    ++m_generation;
    m_wallet = WalletSecrets();
}
