/*
 * Shows the session's currency as the ticked row and passes a new choice to the session. The tick
 * moves only after the session has accepted the choice, so a refusal leaves page and store in
 * agreement.
 */
#include "pages/setting/coin_setting_controller.h"

#include "app/currency_select_entity.h"
#include "state/session.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcCurrency, "corvid.currency")
}

CoinSettingController::CoinSettingController(QObject *parent)
    : PageController(parent)
{
}

QStringList CoinSettingController::currencyNames()
{
    QStringList names;
    for (const CurrencySelectEntity &currency : CurrencySelectEntity::choices())
        names << currency.currencyName;
    return names;
}

void CoinSettingController::onInit()
{
    // The reader stores US dollars when nothing is stored yet.
    setSelectedCurrencyName(services().session->currency().currencyName);
}

void CoinSettingController::switchCoinType(int index)
{
    const CurrencySelectEntity chosen = CurrencySelectEntity::choice(index);
    if (!services().session->chooseCurrency(chosen)) {
        qCWarning(lcCurrency) << "The currency was not stored; it stays as it is";
        return;
    }
    // A choice without a name is shown as USD, so the tick does not vanish.
    setSelectedCurrencyName(chosen.currencyName.isEmpty() ? QStringLiteral("USD") : chosen.currencyName);
}

void CoinSettingController::setSelectedCurrencyName(const QString &name)
{
    // The name starts as USD, so opening the page with USD stored emits nothing.
    if (name == m_selectedCurrencyName)
        return;
    m_selectedCurrencyName = name;
    emit selectedCurrencyNameChanged();
}
