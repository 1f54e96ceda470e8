#pragma once

#include "pages/ecology/dapp_opener.h"
#include "pages/ecology/dapp_row.h"
#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

// "/wallerEcologyHotMorePage" {"id": module id}: all DApps of one catalogue
// module. Opening one in the browser records it once as a recent, under
// this module.
class WalletEcologyHotMoreController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString name READ name NOTIFY moduleChanged)
    Q_PROPERTY(QString desc READ desc NOTIFY moduleChanged)
    Q_PROPERTY(QObject *dappList READ dappListModel CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)

public:
    explicit WalletEcologyHotMoreController(QObject *parent = nullptr);

    qint64 id() const { return m_id; }
    QString name() const { return m_name; }
    QString desc() const { return m_desc; }
    const QList<DappModuleListItem> &dappList() const { return m_dappList.records(); }
    QObject *dappListModel() { return &m_dappList; }
    bool loading() const { return m_loading; }
    bool loadFailed() const { return m_loadFailed; }

    // Loads the module again (after a failure).
    Q_INVOKABLE void retry() { initData(); }
    // A tap on the DApp at index: three app links open native screens, web
    // addresses the browser.
    Q_INVOKABLE void openEntry(int index);

signals:
    void moduleChanged();
    void loadStateChanged();

protected:
    void onInit() override;

private:
    void initData();
    void setLoadState(bool loading, bool failed);

    DappOpener m_opener{this};
    qint64 m_id = 0;
    QString m_name;
    QString m_desc;
    bool m_loading = false;
    bool m_loadFailed = false;
    RecordListModel<DappModuleListItem> m_dappList{[](const DappModuleListItem &e) { return DappRow::of(e); }, this};
};
