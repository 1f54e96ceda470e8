#include "pages/lock_position/lock_tab_state.h"

LockTabState::LockTabState(bool own, std::function<QString()> dayText, QObject *parent)
    : QObject(parent)
    , m_own(own)
    , m_rows([dayText = std::move(dayText)](const LockItem &item) { return LockRow::of(item, dayText()); }, this)
{
}

void LockTabState::setLocks(const QList<LockPositionListEntity::Data> &locks)
{
    m_locks = locks;
    QList<LockItem> firstPage;
    for (int i = 0; i < qMin(int(locks.size()), kPageSize); ++i)
        firstPage << itemAt(i);
    m_rows.setRecords(firstPage);
    emit pagesChanged();
    if (m_load.finish(true))
        emit loadChanged();
}

void LockTabState::startLoad()
{
    if (m_load.start())
        emit loadChanged();
}

void LockTabState::failLoad()
{
    if (m_load.finish(false))
        emit loadChanged();
}

void LockTabState::showMore()
{
    const int shown = m_rows.count();
    const int next = qMin(int(m_locks.size()), shown + kPageSize);
    if (next == shown)
        return;
    QList<LockItem> page;
    for (int i = shown; i < next; ++i)
        page << itemAt(i);
    m_rows.append(page);
    emit pagesChanged();
}

void LockTabState::setUnlockable(int index, std::optional<bool> unlockable)
{
    if (index < 0 || index >= m_locks.size())
        return;
    m_locks[index].isShowApplyLock = unlockable;
    if (index < m_rows.count())
        m_rows.replace(index, itemAt(index));
}
