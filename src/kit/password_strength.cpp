#include "kit/password_strength.h"

PasswordStrength::Level PasswordStrength::level(const QString &text)
{
    // Counted like the fields' length limits: UTF-16 units.
    const qsizetype length = text.size();
    if (length < 5)
        return Weak;
    if (length < 10)
        return Normal;
    return Strong;
}

QString PasswordStrength::labelKey(Level level)
{
    switch (level) {
    case Normal:
        return QStringLiteral("normal");
    case Strong:
        return QStringLiteral("strong");
    case Weak:
        break;
    }
    return QStringLiteral("weak");
}

QString PasswordStrength::image(Level level)
{
    return QStringLiteral("images/pass_%1.svg").arg(labelKey(level));
}
