#pragma once

#include "pages/lock_position/lock_row.h"
#include "state/list_load.h"
#include "state/record_list_model.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// One tab of the lock lists: every lock the node gave, shown a page of
// kPageSize at a time as the list is scrolled to its end, and how its load
// stands.
class LockTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by LockHistoryController")
    Q_PROPERTY(QAbstractItemModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadChanged)
    // A load runs (the pull-down indicator turns until it ends).
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY loadChanged)
    // The last load failed and no load ever came: a retry is offered.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagesChanged)

public:
    static constexpr int kPageSize = 10;

    LockTabState(bool own, std::function<QString()> dayText, QObject *parent);

    RecordListModel<LockItem> &rows() { return m_rows; }
    QAbstractItemModel *rowModel() { return &m_rows; }
    bool isLoaded() const { return m_load.loaded; }
    bool isRefreshing() const { return m_load.running; }
    bool loadFailed() const { return m_load.failed && !m_load.loaded; }
    bool hasMore() const { return m_rows.count() < m_locks.size(); }
    const QList<LockPositionListEntity::Data> &locks() const { return m_locks; }

    // A load starts; it ends with setLocks or failLoad.
    void startLoad();
    // A new list from the node: its first page is shown.
    void setLocks(const QList<LockPositionListEntity::Data> &locks);
    // The load failed: the rows shown stay.
    void failLoad();
    // The next page, when there is one.
    void showMore();
    // The node's answer whether the lock at `index` may be unlocked now.
    void setUnlockable(int index, std::optional<bool> unlockable);

signals:
    void pagesChanged();
    void loadChanged();

private:
    LockItem itemAt(int index) const { return {m_locks.at(index), index + 1, m_own}; }

    bool m_own;
    QList<LockPositionListEntity::Data> m_locks;
    RecordListModel<LockItem> m_rows;
    ListLoad m_load;
};
