/*
 * Makes the kit's text functions callable from QML. The methods keep no state and forward to the
 * elision, string and password helpers, adjusting only a font size or a level on the way.
 */
#include "kit/text_tools.h"

#include "kit/middle_elision.h"
#include "kit/password_strength.h"
#include "kit/string_extension.h"

QString TextTools::overflowText(const QString &text, qreal maxWidth, const QFont &font) const
{
    // pixelSize() is -1 for a font that was set in points; the point size then stands in for it.
    const qreal pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    return MiddleElision::elide(text, maxWidth, font, pixelSize);
}

QString TextTools::originText(const QString &origin, qreal maxWidth, const QFont &font) const
{
    return MiddleElision::elideOrigin(origin, maxWidth, font);
}

QString TextTools::trimFromMiddle(const QString &text) const
{
    return StringExtension::trimFromMiddle(text);
}

QString TextTools::breakAnywhere(const QString &text) const
{
    return StringExtension::breakAnywhere(text);
}

QString TextTools::heard(const QString &text) const
{
    return StringExtension::shortHashes(text);
}

int TextTools::passwordLevel(const QString &text) const
{
    return PasswordStrength::level(text);
}

QString TextTools::passwordLabelKey(int level) const
{
    // QML can pass any int, so it is bounded before the cast to the enum: -1 becomes 0 and 7
    // becomes 2.
    return PasswordStrength::labelKey(PasswordStrength::Level(qBound(0, level, 2)));
}

QString TextTools::passwordImage(int level) const
{
    return PasswordStrength::image(PasswordStrength::Level(qBound(0, level, 2)));
}
