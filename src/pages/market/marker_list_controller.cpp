/*
 * Loads the coin prices and keeps them as the service sent them; the model turns each into a row
 * through look, with the session's currency at that time. A change of currency therefore needs
 * only a relook, with no new question to the service.
 */
#include "pages/market/marker_list_controller.h"

#include "core/async.h"
#include "net/apis.h"
#include "pages/market/quote_texts.h"
#include "state/session.h"

MarkerListController::MarkerListController(QObject *parent)
    : PageController(parent)
{
}

void MarkerListController::onInit()
{
    connect(services().session, &Session::currencyChanged, this, [this] { m_rows.relook(); });
    getQuoteData();
}

void MarkerListController::getQuoteData()
{
    m_loading = true;
    emit loadingChanged();
    Async::on(this, Apis::getPrice()).then([this](const NetResult<WalletInstancePriceEntity> &answer) {
        if (answer.ok())
            m_rows.setRecords(answer.value().data.value_or(QList<InstancePriceDatum>()));
        // Runs after a failure as well, so the loading state and the pull-down indicator end
        // either way.
        m_loading = false;
        emit loadingChanged();
        emit refreshFinished();
    });
}

QuoteRow MarkerListController::look(const InstancePriceDatum &datum) const
{
    const CurrencySelectEntity currency = services().session->currency();
    const QuoteTexts::Change change = QuoteTexts::changeOf(datum.coinRate);
    return {datum.coinName.value_or(QString()),
            datum.coinIcon.value_or(QString()),
            currency.currencySymbol + QuoteTexts::priceText(datum.coinPrice, currency.currencyRate),
            change.text,
            change.rising,
            change.known};
}
