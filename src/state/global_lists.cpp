/*
 * Keeps the coin prices and DApp categories for the whole process and words a TOVC fee in fiat.
 * feeFiatText multiplies the fee by the currency rate, and gasPrice then applies the stored price
 * and the floor. The getters return references to the lists themselves, so a later set changes
 * what a caller still holds.
 */
#include "state/global_lists.h"

#include "app/global_data_sp.h"
#include "app/number_text.h"

#include <algorithm>

namespace {

QList<InstancePriceDatum> &prices()
{
    static QList<InstancePriceDatum> list;
    return list;
}

QList<CategoryListEntity> &categories()
{
    static QList<CategoryListEntity> list;
    return list;
}

}

const QList<InstancePriceDatum> &GlobalLists::allInstancePriceList() { return prices(); }
void GlobalLists::setAllInstancePriceList(const QList<InstancePriceDatum> &list) { prices() = list; }
const QList<CategoryListEntity> &GlobalLists::categoryList() { return categories(); }
void GlobalLists::setCategoryList(const QList<CategoryListEntity> &list) { categories() = list; }

QString GlobalLists::getGasPriceValue(double amount)
{
    return gasPrice(amount).text;
}

GlobalLists::GasPrice GlobalLists::gasPrice(double amount)
{
    constexpr double kFloor = 0.1;
    const auto tovc = std::find_if(prices().cbegin(), prices().cend(), [](const InstancePriceDatum &price) {
        return price.coinName == QStringLiteral("TOVC");
    });
    if (tovc == prices().cend())
        return {NumberText::formatNum(1, 0), false};
    // A fee is never shown as worth nothing: below the floor, the floor
    // shows as its upper bound.
    const double value = amount * tovc->coinPrice.value_or(0.0);
    // The flag compares the uncut value: 2 TOVC at 0.03 is 0.06, so 0.1 shows with belowFloor
    // true. An entry without a price counts as 0 and also gives the floor.
    return {NumberText::formatNum(1, std::max(value, kFloor)), value < kFloor};
}

QString GlobalLists::feeFiatText(double feeTovc)
{
    const double rate = GlobalDataSp::getCurrencySelect().currencyRate;
    // The rate goes in before the floor, so the floor is 0.1 of the chosen currency.
    const GasPrice shown = gasPrice(feeTovc * (rate > 0 ? rate : 1.0));
    const QString line = currencySymbol() + QStringLiteral(" ") + shown.text;
    return shown.belowFloor ? QStringLiteral("< ") + line : line;
}

QString GlobalLists::currencySymbol()
{
    const QString symbol = GlobalDataSp::getCurrencySelect().currencySymbol;
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}
