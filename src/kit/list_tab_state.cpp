/*
 * Turns load and paging changes into signals, emitted only when ListLoad's start or finish returns
 * true or when hasMore takes a new value.
 */
#include "kit/list_tab_state.h"

ListTabState::ListTabState(QAbstractItemModel *rows, QObject *parent)
    : QObject(parent)
    , m_rowModel(rows)
{
}

void ListTabState::startLoad()
{
    if (m_load.start())
        emit loadChanged();
}

void ListTabState::finishLoad(bool ok)
{
    if (m_load.finish(ok))
        emit loadChanged();
}

void ListTabState::setHasMore(bool hasMore)
{
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    emit pagesChanged();
}
