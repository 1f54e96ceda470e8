#pragma once

#include "net/models/category_list_entity.h"
#include "net/models/wallet_instance_price_entity.h"

#include <QList>
#include <QString>

// The process-wide lists that GlobalDefine keeps of the services' records:
// the coin prices the home page loaded last and the DApp categories of the
// listing application. Kept apart from GlobalDefine, which lives in src/app
// and may not include the service records of src/net.
class GlobalLists
{
public:
    static const QList<InstancePriceDatum> &allInstancePriceList();
    static void setAllInstancePriceList(const QList<InstancePriceDatum> &prices);
    static const QList<CategoryListEntity> &categoryList();
    static void setCategoryList(const QList<CategoryListEntity> &categories);

    // The fiat value of a fee of `amount` TOVC at the last known price, with
    // one decimal (cut, not rounded) and at least 0.1; "0.0" while no TOVC
    // price is known.
    static QString getGasPriceValue(double amount);
    // The same, and whether the value was below 0.1 and raised to it: then
    // the text is an upper bound of the fee, not its value.
    struct GasPrice
    {
        QString text;
        bool belowFloor = false;
    };
    static GasPrice gasPrice(double amount);
    // A fee in TOVC as every screen shows its worth (the send page, the
    // governance and bridge sheets): the chosen currency's symbol ("$" when
    // none is stored), a blank and getGasPriceValue of the fee at the chosen
    // rate (1 when none); "< " before it when that is the raised floor, an
    // upper bound rather than the fee's worth ("< $ 0.1").
    static QString feeFiatText(double feeTovc);
    // The chosen currency's symbol, "$" when none is stored.
    static QString currencySymbol();
};
