#pragma once

#include "pages/ecology/dapp_opener.h"
#include "pages/ecology/dapp_row.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"
#include "store/entities/ecology_recent_entity.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// "/walletEcologyRecentPage": every DApp opened from the catalogue, oldest
// first, with its favourite mark; opening one again stores nothing.
class WalletEcologyRecentController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QObject *recentList READ recentListModel CONSTANT)
    Q_PROPERTY(QStringList favIdList READ favIdList NOTIFY favIdListChanged)

public:
    explicit WalletEcologyRecentController(QObject *parent = nullptr);

    const QList<EcologyRecentEntity> &recentList() const { return m_recentList.records(); }
    QObject *recentListModel() { return &m_recentList; }
    QStringList favIdList() const { return m_favIdList; }

    void initData();
    // Marks or unmarks the recent at index as a favourite.
    Q_INVOKABLE void favAction(int index);
    // Three app links open native screens, web addresses the browser.
    Q_INVOKABLE void openEntry(int index);

signals:
    void favIdListChanged();

protected:
    void onInit() override;

private:
    DappOpener m_opener{this};
    QStringList m_favIdList;
    // Rows show the description without its tags, as the catalogue's do.
    RecordListModel<EcologyRecentEntity> m_recentList{
        [](const EcologyRecentEntity &recent) { return DappRow::of(dappEntryOf(recent)); }, this};
};
