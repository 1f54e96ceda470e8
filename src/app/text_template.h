#pragma once

#include <QString>
#include <QVariantList>

// Fills the printf-style templates of the translations: "%s" takes the next
// argument as text, "%d" the next argument as a decimal integer, and "%N$s" /
// "%N$d" the N-th argument (1-based), so a translation can name its values in
// the order its language wants. "%%" is a literal percent sign.
//
// Arguments beyond the placeholders are ignored, which lets one locale leave a
// value out. A placeholder without an argument, and any other "%", are kept as
// they stand rather than failing, so a short argument list shows up on screen
// instead of crashing a page.
class TextTemplate
{
public:
    static QString fill(const QString &text, const QVariantList &args);
};
