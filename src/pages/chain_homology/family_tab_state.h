#pragma once

#include "pages/chain_homology/family_row.h"
#include "state/list_load.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One tab of the family list: the memberships the node gave, all shown,
// and how its load stands.
class FamilyTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ChainHomologyHistoryController")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadChanged)
    // A load runs (the pull-down indicator turns until it ends).
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY loadChanged)
    // The last load failed and no load ever came: a retry is offered.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadChanged)

public:
    FamilyTabState(bool own, std::function<QString()> dayText, QObject *parent);

    RecordListModel<FamilyItem> &rows() { return m_rows; }
    QAbstractItemModel *rowModel() { return &m_rows; }
    bool isLoaded() const { return m_load.loaded; }
    bool isRefreshing() const { return m_load.running; }
    bool loadFailed() const { return m_load.failed && !m_load.loaded; }
    const QList<ChainHomologyListEntity::Data> &members() const { return m_members; }

    // A load starts; it ends with setMembers or failLoad.
    void startLoad();
    // A new list from the node, in its order.
    void setMembers(const QList<ChainHomologyListEntity::Data> &members);
    // The load failed: the rows shown stay.
    void failLoad();

signals:
    void loadChanged();

private:
    bool m_own;
    QList<ChainHomologyListEntity::Data> m_members;
    RecordListModel<FamilyItem> m_rows;
    ListLoad m_load;
};
