/*
 * Writes the pair as JSON with both keys present: an absent text becomes null, an empty one stays
 * a string.
 */
#include "core/biometric_entity.h"

namespace {

QJsonValue valueOf(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

}

QJsonObject BiometricEntity::toJson() const
{
    return QJsonObject{{QStringLiteral("biometricEncrypt"), valueOf(biometricEncrypt)},
                       {QStringLiteral("biometricIV"), valueOf(biometricIV)}};
}
