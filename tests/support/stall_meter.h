#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// How long the UI thread went at most without running a 10 ms timer, from
// this meter's start, while the event loop runs, and how often it ran it
// (against an idle thread's count, the share of time the thread was free).
class StallMeter
{
public:
    StallMeter()
    {
        m_clock.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
            ++m_ticks;
        });
        m_tick.start(10);
    }

    qint64 longest() const { return m_longest; }
    qint64 elapsed() const { return m_clock.elapsed(); }
    int ticks() const { return m_ticks; }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_ticks = 0;
};
