#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The currency page ("/currency"): eight fiat currencies with fixed rates
// from US dollars, a tick on the stored one. A choice is stored and every
// screen showing fiat values follows it at once (Session::currencyChanged).
class CoinSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString selectedCurrencyName READ selectedCurrencyName NOTIFY selectedCurrencyNameChanged)
    Q_PROPERTY(QStringList currencyNames READ currencyNames CONSTANT)

public:
    explicit CoinSettingController(QObject *parent = nullptr);

    QString selectedCurrencyName() const { return m_selectedCurrencyName; }
    // The rows' codes, in order.
    static QStringList currencyNames();

    // An index outside the list chooses US dollars; a choice the store
    // refuses leaves the tick where it was.
    Q_INVOKABLE void switchCoinType(int index);

signals:
    void selectedCurrencyNameChanged();

protected:
    void onInit() override;

private:
    void setSelectedCurrencyName(const QString &name);

    QString m_selectedCurrencyName = QStringLiteral("USD");
};
