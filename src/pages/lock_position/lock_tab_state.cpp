/*
 * Keeps the whole list of locks and hands it to the row model a page at a time. The rows shown are
 * the first part of the full list, so their count is where the next page starts and one index
 * serves both.
 */
#include "pages/lock_position/lock_tab_state.h"

// The base keeps only the model's address; the model is made just after it.
LockTabState::LockTabState(bool own, std::function<QString()> dayText, QObject *parent)
    : ListTabState(&m_rows, parent)
    , m_own(own)
    , m_rows([dayText = std::move(dayText)](const LockItem &item) { return LockRow::of(item, dayText()); }, this)
{
}

void LockTabState::setLocks(const QList<LockPositionListEntity::Data> &locks)
{
    m_locks = locks;
    m_rows.setRecords(items(0, kPageSize));
    setHasMore(m_rows.count() < m_locks.size());
    finishLoad(true);
}

void LockTabState::showMore()
{
    const QList<LockItem> page = items(int(m_rows.count()), kPageSize);
    if (page.isEmpty())
        return;
    m_rows.append(page);
    setHasMore(m_rows.count() < m_locks.size());
}

QList<LockItem> LockTabState::items(int from, int count) const
{
    QList<LockItem> page;
    // With 25 locks, from 20 and count 10 stop at min(25, 30), so the last page has 5.
    for (int i = from; i < qMin(int(m_locks.size()), from + count); ++i)
        page << itemAt(i);
    return page;
}

void LockTabState::setUnlockable(int index, std::optional<bool> unlockable)
{
    if (index < 0 || index >= m_locks.size())
        return;
    m_locks[index].isShowApplyLock = unlockable;
    // A lock not shown yet keeps the answer in m_locks and gets its row later from showMore.
    if (index < m_rows.count())
        m_rows.replace(index, itemAt(index));
}
