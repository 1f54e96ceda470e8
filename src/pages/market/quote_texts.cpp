/*
 * Builds the price and change texts with decimal arithmetic and cuts them to two places without
 * rounding. A number that cannot be read becomes "--".
 */
#include "pages/market/quote_texts.h"

#include "core/decimal.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPlaces = 2;

// Plain digits with exactly `places` decimals, cut toward zero.
QString cut(const Decimal &value, int places)
{
    // With 2 places "12" becomes "12.00" and "-0.459" becomes "-0.45".
    QString text = value.toString();
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        point = text.size();
        text += u'.';
    }
    const qsizetype have = text.size() - point - 1;
    if (have < places)
        text += QString(places - have, u'0');
    return text.left(point + 1 + places);
}

std::optional<Decimal> exact(double value)
{
    // Infinity and NaN have no decimal form.
    if (!std::isfinite(value))
        return std::nullopt;
    return Decimal::fromDouble(value);
}

}

namespace QuoteTexts {

QString priceText(const std::optional<double> &price, double currencyRate)
{
    const auto amount = exact(price.value_or(0.0));
    const auto rate = exact(currencyRate);
    if (!amount || !rate)
        return u"--"_s;
    return cut(*amount * *rate, kPlaces);
}

Change changeOf(const std::optional<QString> &rate)
{
    const std::optional<Decimal> change = rate ? Decimal::parse(rate->trimmed()) : std::optional<Decimal>(Decimal(0));
    if (!change)
        return {u"--"_s, true, false};
    // Judged before the cut, so "-0.001" gives "-0.00%" and is not rising. The minus comes from
    // the number itself; only the plus is added.
    const bool rising = !change->isNegative();
    return {(rising ? u"+"_s : QString()) + cut(*change, kPlaces) + u'%', rising, true};
}

}
