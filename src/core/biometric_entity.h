#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The pair kept in a wallet record for biometric unlock: the wallet password
// encrypted under a random key text, and the name of the protected entry
// that holds that key text (older pairs hold the key text itself there).
struct BiometricEntity
{
    std::optional<QString> biometricEncrypt;
    std::optional<QString> biometricIV;

    // {"biometricEncrypt": ..., "biometricIV": ...}, null for absent values.
    QJsonObject toJson() const;
};
