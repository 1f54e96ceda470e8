#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The chosen fiat currency. Kept in the settings store as the JSON text
// {"currencyName":"USD","currencySymbol":"$","currencyRate":1.0}.
struct CurrencySelectEntity
{
    QString currencyName = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    double currencyRate = 1.0;

    // The currencies offered, in the order of the currency page, each with
    // its fixed rate from US dollars.
    static const QList<CurrencySelectEntity> &choices();
    // The choice at `index`; US dollars for an index outside the list.
    static CurrencySelectEntity choice(int index);

    // A missing name or symbol reads as empty, a rate that is not a number as 1.
    static CurrencySelectEntity fromJson(const QJsonObject &json);
    // Compact JSON with the members in the order above; the rate always
    // carries a decimal point (1.0, not 1).
    QString toJsonText() const;
    bool operator==(const CurrencySelectEntity &) const = default;
};
