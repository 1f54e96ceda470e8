#include "app/double_extension.h"

#include "app/number_text.h"

#include <cmath>

namespace DoubleExtension {

namespace {

// Amounts go through 18 fixed decimals first, as the number format of the
// amount texts does; tiny magnitudes keep all their significant decimals.
QString cutAmount(double value, int decimals, const QString &zeroText)
{
    if (!std::isfinite(value))
        return NumberText::noValueText();
    if (value == 0)
        return zeroText;
    const QString eighteen = NumberText::fixed(value, 18);
    if (std::fabs(value) >= 0.0001) {
        double rounded = value;
        NumberText::parse(eighteen, &rounded);
        return NumberText::formatNum(decimals, rounded);
    }
    QString text = eighteen;
    while (text.endsWith(u'0'))
        text.chop(1);
    // Below the 18th decimal nothing is left to show: zero's own text, not a
    // bare "0." that reads as a cut number.
    if (text.endsWith(u'.'))
        return zeroText;
    return text;
}

}

QString toAsset(double value)
{
    return cutAmount(value, 4, QStringLiteral("0.0000"));
}

QString toPrice(double value)
{
    return cutAmount(value, 2, QStringLiteral("0.00"));
}

QString toAssetDetail(double value)
{
    if (!std::isfinite(value))
        return NumberText::noValueText();
    const QString text = NumberText::fixed(value, 9);
    const qsizetype point = text.indexOf(u'.');
    QString fraction = text.mid(point + 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() < 4)
        fraction += QString(4 - fraction.size(), u'0');
    return text.left(point) + u'.' + fraction;
}

}
