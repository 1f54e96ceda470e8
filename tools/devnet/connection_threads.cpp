/*
 * Runs each task on a detached thread until the limit is reached; later tasks wait in a queue that
 * finishing threads drain, so m_running falls only when nothing waits.
 */
#include "connection_threads.h"

#include <thread>

void ConnectionThreads::enqueue(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_running >= m_limit) {
            m_waiting.push_back(std::move(task));
            return;
        }
        // Counted before the thread exists, so that shutdown() cannot see zero while it starts.
        ++m_running;
    }
    std::thread([this, task = std::move(task)]() mutable { run(std::move(task)); }).detach();
}

void ConnectionThreads::run(std::function<void()> task)
{
    for (;;) {
        task();
        std::lock_guard lock(m_mutex);
        if (m_waiting.empty()) {
            --m_running;
            // Notified under the lock: shutdown() may destroy this queue as soon as it sees zero.
            m_idle.notify_all();
            return;
        }
        task = std::move(m_waiting.front());
        m_waiting.pop_front();
    }
}

void ConnectionThreads::shutdown()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_running == 0; });
}
