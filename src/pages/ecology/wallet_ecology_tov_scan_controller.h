#pragma once

#include "net/models/destroy_data_entity.h"
#include "net/models/tov_scan_data_entity.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A statistic as a row shows it.
struct TovScanRow
{
    QString title;
    QString value;

    static constexpr auto roles()
    {
        return std::make_tuple(field("title", &TovScanRow::title), field("value", &TovScanRow::value));
    }
};

// The explorer statistics ("/walletEcologyTovScanPage" and "/tovData", one
// controller for both): the chain's totals from the block explorer and the
// burnt totals of five tokens, each loaded once; a list that has not
// answered shows placeholders, never its initial zeros.
class WalletEcologyTovScanController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(QObject *basicRows READ basicRowsModel CONSTANT)
    Q_PROPERTY(QObject *burntRows READ burntRowsModel CONSTANT)
    Q_PROPERTY(bool basicLoaded READ basicLoaded NOTIFY basicLoadedChanged)
    Q_PROPERTY(bool burntLoaded READ burntLoaded NOTIFY burntLoadedChanged)

public:
    explicit WalletEcologyTovScanController(QObject *parent = nullptr);

    int selectedTab() const { return m_selectedTab; }
    QStringList tabTitles() const { return m_tabTitles; }
    const QList<TovScanRow> &basicRows() const { return m_basicRows.records(); }
    const QList<TovScanRow> &burntRows() const { return m_burntRows.records(); }
    QObject *basicRowsModel() { return &m_basicRows; }
    QObject *burntRowsModel() { return &m_burntRows; }
    bool basicLoaded() const { return m_basicLoaded; }
    bool burntLoaded() const { return m_burntLoaded; }

    // The rows of an answer (titles in the language in effect).
    static QList<TovScanRow> basicRowsOf(const TovScanDataEntity &data);
    static QList<TovScanRow> burntRowsOf(const DestroyDataEntity &data);

    Q_INVOKABLE void selectTab(int index);
    // The explorer's site of the network active now, in the browser.
    Q_INVOKABLE void openWebsite(const QString &title);

signals:
    void selectedTabChanged();
    void basicLoadedChanged();
    void burntLoadedChanged();

protected:
    void onInit() override;

private:
    void getTovScanData();
    void getDestroyData();

    int m_selectedTab = 0;
    QStringList m_tabTitles;
    bool m_basicLoaded = false;
    bool m_burntLoaded = false;
    RecordListModel<TovScanRow> m_basicRows{this};
    RecordListModel<TovScanRow> m_burntRows{this};
};
