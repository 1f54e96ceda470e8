#pragma once

#include "core/biometric_prompt.h"

#include <QDBusConnection>
#include <QObject>

// Fingerprint check through fprintd on the system bus: available when the
// default reader has an enrolled finger of the current user; otherwise
// biometrics are "not supported". fprintd shows nothing itself: the screen
// that asks shows the prompt texts while the check runs.
class FprintdBiometricPrompt : public QObject, public BiometricPrompt
{
    Q_OBJECT

public:
    explicit FprintdBiometricPrompt(const QDBusConnection &bus = QDBusConnection::systemBus(),
                                    QObject *parent = nullptr);

    QFuture<bool> isAvailable() override;
    QFuture<bool> authenticate(const BiometricPromptTexts &texts) override;

    // A check that gets no answer from the reader ends as failed.
    static constexpr int kVerifyTimeoutMs = 60000;

private:
    QDBusConnection m_bus;
};
