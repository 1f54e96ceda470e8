#pragma once

#include "kit/list_tab_state.h"
#include "pages/lock_position/lock_row.h"
#include "state/record_list_model.h"

#include <functional>
#include <optional>

// One tab of the lock lists: every lock the node gave, shown a page of
// kPageSize at a time as the list is scrolled to its end.
class LockTabState : public ListTabState
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 10;

    LockTabState(bool own, std::function<QString()> dayText, QObject *parent);

    RecordListModel<LockItem> &rows() { return m_rows; }
    const QList<LockPositionListEntity::Data> &locks() const { return m_locks; }

    // A new list from the node: its first page is shown, and the load ends.
    void setLocks(const QList<LockPositionListEntity::Data> &locks);
    // The load failed: the rows shown stay.
    void failLoad() { finishLoad(false); }
    // The next page, when there is one.
    void showMore();
    // The node's answer whether the lock at `index` may be unlocked now.
    void setUnlockable(int index, std::optional<bool> unlockable);

private:
    LockItem itemAt(int index) const { return {m_locks.at(index), index + 1, m_own}; }
    // Up to `count` items from the lock at `from`.
    QList<LockItem> items(int from, int count) const;

    bool m_own;
    QList<LockPositionListEntity::Data> m_locks;
    RecordListModel<LockItem> m_rows;
};
