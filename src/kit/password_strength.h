#pragma once

#include <QString>

// The strength label of a wallet password field. It agrees with the wallet
// password rule: a text the rule refuses is weak whatever its length; one it
// takes is normal below 10 characters, strong from 10.
class PasswordStrength
{
public:
    enum Level { Weak = 0, Normal = 1, Strong = 2 };

    static Level level(const QString &text);
    // The translation key of the label: "weak", "normal", "strong".
    static QString labelKey(Level level);
    // The picture beside the label, under assets/.
    static QString image(Level level);
};
