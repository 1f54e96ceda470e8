#pragma once

#include "core/biometric_prompt.h"

#include <QList>

// A biometric check whose answers the test sets in advance.
class ScriptedBiometricPrompt : public BiometricPrompt
{
public:
    QFuture<bool> isAvailable() override { return QtFuture::makeReadyFuture(available); }

    QFuture<bool> authenticate(const BiometricPromptTexts &texts) override
    {
        lastTexts = texts;
        ++prompts;
        return QtFuture::makeReadyFuture(available && (answers.isEmpty() ? false : answers.takeFirst()));
    }

    bool available = true;
    QList<bool> answers;
    int prompts = 0;
    BiometricPromptTexts lastTexts;
};
