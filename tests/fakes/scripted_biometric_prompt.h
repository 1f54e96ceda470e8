/*
 * Answers prompts at once from a queue the test fills, and counts them even when no answer
 * follows.
 */
#pragma once

#include "core/biometric_prompt.h"
#include "support/core_fixture.h"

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
        if (abandon)
            return CoreFixture::abandonedFuture<bool>();
        // While unavailable, && stops before the queue is touched. With answers {true}, the first
        // prompt passes and the second fails.
        return QtFuture::makeReadyFuture(available && (answers.isEmpty() ? false : answers.takeFirst()));
    }

    bool available = true;
    bool abandon = false; // goes away without answering
    QList<bool> answers;
    int prompts = 0;
    BiometricPromptTexts lastTexts;
};
