#pragma once

#include <QString>
#include <optional>

// The texts of a price row, worked out from exact decimals (the shortest
// text of each real), never through binary products that show digits the
// service never sent.
namespace QuoteTexts {

// price x rate with 2 decimals, further digits cut; an absent price counts 0.
QString priceText(const std::optional<double> &price, double currencyRate);

struct Change
{
    QString text;       // "+1.50%", "-0.45%"; "--" when not a number
    bool rising = true; // 0 and above
    bool known = true;
};
// The change in percent from its text; absent counts 0.
Change changeOf(const std::optional<QString> &rate);

}
