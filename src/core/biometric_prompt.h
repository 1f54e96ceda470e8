#pragma once

#include <QFuture>
#include <QString>

// Texts of the biometric prompt, already translated by the caller.
struct BiometricPromptTexts
{
    QString reason;  // "take_biometrics_verify_identity"
    QString hint;    // "please_press_fingerprint"
    QString title;   // "start_verification"
};

// The operating system's biometric check. Implementations live in the
// platform layer; tests script their own.
class BiometricPrompt
{
public:
    virtual ~BiometricPrompt() = default;

    // Whether a biometric check can be made at all (a reader with an
    // enrolled finger, or the platform's equivalent).
    virtual QFuture<bool> isAvailable() = 0;
    // One verification: true when it succeeded; false when it failed, was
    // cancelled or the platform reported an error.
    virtual QFuture<bool> authenticate(const BiometricPromptTexts &texts) = 0;
};
