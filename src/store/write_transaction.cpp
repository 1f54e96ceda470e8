/*
 * Ties a database transaction to an object's lifetime: construction begins it, and destruction
 * rolls it back unless commit() succeeded. Held actions run only when the caller invokes
 * deliver(), which belongs after commit().
 */
#include "store/write_transaction.h"

#include "store/sql_session.h"

WriteTransaction::WriteTransaction(SqlSession &session) : m_session(session)
{
    m_session.begin();
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        m_session.rollback();
}

void WriteTransaction::notice(EnumNoticeEventType event)
{
    afterCommit([event] { NoticeUtil::send(event); });
}

void WriteTransaction::afterCommit(std::function<void()> action)
{
    m_afterCommit.push_back(std::move(action));
}

void WriteTransaction::commit()
{
    // A throw here leaves m_open true, so the destructor still rolls back.
    m_session.commit();
    m_open = false;
}

void WriteTransaction::deliver()
{
    // The list is moved out first, so an action that registers another does not disturb the loop.
    auto actions = std::move(m_afterCommit);
    m_afterCommit.clear();
    for (const auto &action : actions)
        action();
}
