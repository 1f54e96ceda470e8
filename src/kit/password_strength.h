#pragma once

#include <QString>

// The strength label of a password field: by length alone, fewer than 5
// characters weak, 5 to 9 normal, 10 or more strong.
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
