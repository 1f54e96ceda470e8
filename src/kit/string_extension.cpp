#include "kit/string_extension.h"

#include <QList>

namespace {
constexpr qsizetype KeptWhole = 18;
constexpr qsizetype KeptEachSide = 9;
constexpr char32_t ZeroWidthSpace = 0x200B;
} // namespace

QString StringExtension::trimFromMiddle(const QString &text)
{
    const QList<char32_t> points = text.toUcs4();
    if (points.size() <= KeptWhole)
        return text;
    return QString::fromUcs4(points.constData(), KeptEachSide) + QStringLiteral("...")
           + QString::fromUcs4(points.constData() + points.size() - KeptEachSide, KeptEachSide);
}

QString StringExtension::breakAnywhere(const QString &text)
{
    const QList<char32_t> points = text.toUcs4();
    QList<char32_t> spaced;
    spaced.reserve(points.size() * 2 + 1);
    spaced.append(ZeroWidthSpace);
    for (char32_t point : points) {
        spaced.append(point);
        spaced.append(ZeroWidthSpace);
    }
    return QString::fromUcs4(spaced.constData(), spaced.size());
}
