/*
 * Turns an instance type into its number, its bare name or a prefixed debug text; a value outside
 * the enum gets an empty name.
 */
#include "core/sign/instance_type.h"

int codeOf(InstanceType type)
{
    return int(type);
}

QString nameOf(InstanceType type)
{
    switch (type) {
    case InstanceType::Core: return QStringLiteral("Core");
    case InstanceType::Token: return QStringLiteral("Token");
    case InstanceType::DApp: return QStringLiteral("DApp");
    }
    return QString();
}

QString debugTextOf(InstanceType type)
{
    return QStringLiteral("InstanceType.") + nameOf(type);
}
