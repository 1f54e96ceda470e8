#pragma once

// Every thread of the global pool kept busy until release(): work started
// meanwhile (QtConcurrent::run) waits in the queue, so a test can close a
// screen before that work's answer exists, every time.
//
//   HeldWorkers held;
//   import->nextAction();       // its decoding is queued
//   ... close the screen ...
//   held.drain();               // now it runs; the answer finds no screen

#include "support/event_turns.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

class HeldWorkers
{
public:
    HeldWorkers()
        : m_count(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < m_count; ++i) {
            QThreadPool::globalInstance()->start([started = m_started, gate = m_gate] {
                started->release();
                gate->acquire();
            });
        }
        m_started->acquire(m_count); // every thread is taken now
    }

    ~HeldWorkers() { release(); }

    HeldWorkers(const HeldWorkers &) = delete;
    HeldWorkers &operator=(const HeldWorkers &) = delete;

    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate->release(m_count);
    }

    // Releases the pool, waits until the work queued meanwhile has run and
    // delivers what it posted to the UI thread.
    void drain()
    {
        release();
        EventTurns::afterPool();
    }

private:
    int m_count;
    bool m_released = false;
    // Shared with the blockers, which may still be leaving acquire() when
    // this object is gone.
    std::shared_ptr<QSemaphore> m_started = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};
