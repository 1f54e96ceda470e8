#pragma once

#include "net/models/wallet_instance_price_entity.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// A price row as the market shows it, in the currency chosen now.
struct QuoteRow
{
    QString coinName;
    QString coinIcon;
    QString priceText;   // symbol and price
    QString changeText;
    bool rising = true;
    bool changeKnown = true;

    static constexpr auto roles()
    {
        using R = QuoteRow;
        return std::make_tuple(field("coinName", &R::coinName), field("coinIcon", &R::coinIcon),
                               field("priceText", &R::priceText), field("changeText", &R::changeText),
                               field("rising", &R::rising), field("changeKnown", &R::changeKnown));
    }
};

// The market tab of the main page: the price service's coins in the chosen
// currency with their change; loaded when the main page is built and on
// each pull-down. A currency change redraws the rows.
class MarkerListController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *priceRows READ priceRowsModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit MarkerListController(QObject *parent = nullptr);

    const QList<InstancePriceDatum> &priceRows() const { return m_rows.records(); }
    const RecordListModel<InstancePriceDatum> &shownRows() const { return m_rows; }
    QObject *priceRowsModel() { return &m_rows; }
    bool loading() const { return m_loading; }

    // Reloads the rows; a failure keeps the ones shown.
    Q_INVOKABLE void getQuoteData();

signals:
    void loadingChanged();
    // The pull-down indicator ends, whatever the answer.
    void refreshFinished();

protected:
    void onInit() override;

private:
    QuoteRow look(const InstancePriceDatum &datum) const;

    bool m_loading = false;
    RecordListModel<InstancePriceDatum> m_rows{[this](const InstancePriceDatum &d) { return look(d); }, this};
};
