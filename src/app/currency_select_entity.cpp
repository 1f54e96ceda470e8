#include "app/currency_select_entity.h"

#include "app/number_text.h"
#include "core/json/json_encoder.h"

#include <QJsonValue>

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
