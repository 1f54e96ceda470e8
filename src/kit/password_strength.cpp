#include "kit/password_strength.h"

#include "core/wallet_pwd_util.h"

PasswordStrength::Level PasswordStrength::level(const QString &text)
{
    // The rule reads the trimmed text, as the password step does.
    const QString password = text.trimmed();
    if (!WalletPwdUtil::isCreateWalletPwdValid(password))
        return Weak;
    // Counted like the fields' length limits: UTF-16 units.
    return password.size() < 10 ? Normal : Strong;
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
