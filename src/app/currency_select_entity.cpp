#include "app/currency_select_entity.h"

#include "app/number_text.h"
#include "core/json/json_encoder.h"

#include <QJsonValue>

const QList<CurrencySelectEntity> &CurrencySelectEntity::choices()
{
    // Hong Kong dollars share "$" with US dollars; the yuan takes the
    // fullwidth yen sign, the yen the normal one.
    static const QList<CurrencySelectEntity> list{
        {QStringLiteral("USD"), QStringLiteral("$"), 1.0},
        {QStringLiteral("EUR"), QStringLiteral("\u20AC"), 0.92},
        {QStringLiteral("GBP"), QStringLiteral("\uFFE1"), 0.8018},
        {QStringLiteral("HKD"), QStringLiteral("$"), 7.8409},
        {QStringLiteral("CNY"), QStringLiteral("\uFFE5"), 6.9505},
        {QStringLiteral("KRW"), QStringLiteral("\u20A9"), 1336.71},
        {QStringLiteral("JPY"), QStringLiteral("\u00A5"), 136.05},
        {QStringLiteral("MYR"), QStringLiteral("RM"), 4.501},
    };
    return list;
}

CurrencySelectEntity CurrencySelectEntity::choice(int index)
{
    return choices().value(index, choices().constFirst());
}

CurrencySelectEntity CurrencySelectEntity::fromJson(const QJsonObject &json)
{
    CurrencySelectEntity e;
    e.currencyName = json.value(QStringLiteral("currencyName")).toString();
    e.currencySymbol = json.value(QStringLiteral("currencySymbol")).toString();
    // A rate that is missing, null or not a number counts as 1: read as 0 it
    // would turn every fiat value and fee into 0.
    const QJsonValue rate = json.value(QStringLiteral("currencyRate"));
    e.currencyRate = rate.isDouble() ? rate.toDouble() : 1.0;
    return e;
}

QString CurrencySelectEntity::toJsonText() const
{
    return QStringLiteral("{\"currencyName\":%1,\"currencySymbol\":%2,\"currencyRate\":%3}")
        .arg(JsonEncoder::quote(currencyName), JsonEncoder::quote(currencySymbol), NumberText::realText(currencyRate));
}
