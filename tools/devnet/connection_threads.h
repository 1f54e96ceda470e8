#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

// Serves each connection on a thread of its own, up to `limit` at once.
// The library's fixed pool hands a worker to a connection for as long as it
// is kept alive, so a few idle clients would stall every other caller;
// here an idle connection costs only its own thread until its time-out.
class ConnectionThreads : public httplib::TaskQueue
{
public:
    explicit ConnectionThreads(std::size_t limit) : m_limit(limit) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> task) override;
    // Runs the queued connections and waits for every thread to end.
    void shutdown() override;

private:
    void run(std::function<void()> task);

    const std::size_t m_limit;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_waiting;   // beyond the limit, served as threads end
    std::size_t m_running = 0;
};
