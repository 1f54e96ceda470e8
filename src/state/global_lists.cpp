#include "state/global_lists.h"

#include "ui/common_utils.h"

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
    const auto tovc = std::find_if(prices().cbegin(), prices().cend(), [](const InstancePriceDatum &price) {
        return price.coinName == QStringLiteral("TOVC");
    });
    if (tovc == prices().cend())
        return CommonUtils::formatNum(1, 0);
    // A fee is never shown as worth nothing.
    const double value = std::max(amount * tovc->coinPrice.value_or(0.0), 0.1);
    return CommonUtils::formatNum(1, value);
}
