/*
 * Shortens text or makes it breakable for display. The first two functions work on UTF-32 code
 * points, so a character outside the 16-bit range is never cut in half; the third replaces by
 * pattern.
 */
#include "kit/string_extension.h"

#include <QRegularExpression>

#include <string>

namespace {
// Twice KeptEachSide, so the two kept ends never overlap. A 42-character address becomes 9 + 3 + 9
// = 21 characters.
constexpr qsizetype KeptWhole = 18;
constexpr qsizetype KeptEachSide = 9;
constexpr char32_t ZeroWidthSpace = 0x200B;
} // namespace

QString StringExtension::trimFromMiddle(const QString &text)
{
    const std::u32string points = text.toStdU32String();
    if (qsizetype(points.size()) <= KeptWhole)
        return text;
    return QString::fromStdU32String(points.substr(0, KeptEachSide)) + QStringLiteral("...")
           + QString::fromStdU32String(points.substr(points.size() - KeptEachSide));
}

QString StringExtension::breakAnywhere(const QString &text)
{
    const std::u32string points = text.toStdU32String();
    std::u32string spaced;
    // n characters need n + 1 separators: 3 characters give 7.
    spaced.reserve(points.size() * 2 + 1);
    spaced.push_back(ZeroWidthSpace);
    for (char32_t point : points) {
        spaced.push_back(point);
        spaced.push_back(ZeroWidthSpace);
    }
    return QString::fromStdU32String(spaced);
}

QString StringExtension::shortHashes(const QString &text)
{
    // The look-arounds refuse a match inside a longer run of letters and digits, so 65 hex digits
    // after "0x" stay untouched.
    static const QRegularExpression hash(
            QStringLiteral("(?<![0-9A-Za-z])0x([0-9a-fA-F]{4})[0-9a-fA-F]{56}([0-9a-fA-F]{4})(?![0-9A-Za-z])"));
    return QString(text).replace(hash, QStringLiteral("0x\\1\u2026\\2"));
}
