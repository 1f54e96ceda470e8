#pragma once

#include "app/notice_util.h"

#include <functional>
#include <vector>

class SqlSession;

// One write transaction. It rolls back unless commit() is reached; what it
// announces (notices, process state) is held until the commit succeeded, so
// nobody hears of a write that was rolled back and a listener may write again.
class WriteTransaction
{
public:
    explicit WriteTransaction(SqlSession &session);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    SqlSession &session() { return m_session; }

    void notice(EnumNoticeEventType event);
    void afterCommit(std::function<void()> action);

    void commit();
    // Runs the held announcements in the order they were made.
    void deliver();

private:
    SqlSession &m_session;
    bool m_open = true;
    std::vector<std::function<void()>> m_afterCommit;
};
