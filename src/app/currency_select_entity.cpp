#include "app/currency_select_entity.h"

#include "app/number_text.h"
#include "core/json/json_encoder.h"

#include <QJsonValue>

CurrencySelectEntity CurrencySelectEntity::fromJson(const QJsonObject &json)
{
    CurrencySelectEntity e;
    e.currencyName = json.value(QStringLiteral("currencyName")).toString();
    e.currencySymbol = json.value(QStringLiteral("currencySymbol")).toString();
    e.currencyRate = json.value(QStringLiteral("currencyRate")).toDouble();
    return e;
}

QString CurrencySelectEntity::toJsonText() const
{
    return QStringLiteral("{\"currencyName\":%1,\"currencySymbol\":%2,\"currencyRate\":%3}")
        .arg(JsonEncoder::quote(currencyName), JsonEncoder::quote(currencySymbol), NumberText::realText(currencyRate));
}
