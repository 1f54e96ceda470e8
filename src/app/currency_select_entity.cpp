#include "app/currency_select_entity.h"

#include "app/number_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

CurrencySelectEntity CurrencySelectEntity::fromJson(const QJsonObject &json)
{
    CurrencySelectEntity e;
    e.currencyName = json.value(QStringLiteral("currencyName")).toString();
    e.currencySymbol = json.value(QStringLiteral("currencySymbol")).toString();
    e.currencyRate = json.value(QStringLiteral("currencyRate")).toDouble();
    return e;
}

static QString jsonString(const QString &text)
{
    // QJsonDocument escapes a one-element array correctly; strip the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString CurrencySelectEntity::toJsonText() const
{
    return QStringLiteral("{\"currencyName\":%1,\"currencySymbol\":%2,\"currencyRate\":%3}")
        .arg(jsonString(currencyName), jsonString(currencySymbol), NumberText::realText(currencyRate));
}
