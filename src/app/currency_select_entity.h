#pragma once

#include <QJsonObject>
#include <QString>

// The chosen fiat currency. Kept in the settings store as the JSON text
// {"currencyName":"USD","currencySymbol":"$","currencyRate":1.0}.
struct CurrencySelectEntity
{
    QString currencyName = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    double currencyRate = 1.0;

    // A missing name or symbol reads as empty, a rate that is not a number as 1.
    static CurrencySelectEntity fromJson(const QJsonObject &json);
    // Compact JSON with the members in the order above; the rate always
    // carries a decimal point (1.0, not 1).
    QString toJsonText() const;
    bool operator==(const CurrencySelectEntity &) const = default;
};
