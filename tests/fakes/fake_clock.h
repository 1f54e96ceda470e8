#pragma once

#include "app/clock.h"

#include <QList>

#include <algorithm>

// A clock the test sets and moves; delays run when the time passes them.
class FakeClock : public Clock
{
public:
    QDateTime now() const override { return time; }
    qint64 nowMicroseconds() const override { return time.toMSecsSinceEpoch() * 1000 + microseconds; }
    void after(int ms, const QObject *context, std::function<void()> due) override
    {
        m_delays.append({time.addMSecs(ms), QPointer<const QObject>(context), std::move(due)});
    }

    // Moves the time on and runs the delays that came due, earliest first.
    void advance(qint64 ms)
    {
        const QDateTime until = time.addMSecs(ms);
        for (;;) {
            auto next = std::min_element(m_delays.begin(), m_delays.end(),
                                         [](const Delay &a, const Delay &b) { return a.at < b.at; });
            if (next == m_delays.end() || next->at > until)
                break;
            Delay delay = std::move(*next);
            m_delays.erase(next);
            time = std::max(time, delay.at);
            if (delay.context)
                delay.due();
        }
        time = until;
    }
    // Delays still waiting (of live contexts).
    int waiting() const
    {
        return int(std::count_if(m_delays.begin(), m_delays.end(), [](const Delay &d) { return !d.context.isNull(); }));
    }

    // Delays still waiting that run for that object or one of its children:
    // what one object has set, whatever else waits beside it.
    int waitingFor(const QObject *context) const
    {
        return int(std::count_if(m_delays.begin(), m_delays.end(), [context](const Delay &d) {
            for (const QObject *owner = d.context.data(); owner; owner = owner->parent()) {
                if (owner == context)
                    return true;
            }
            return false;
        }));
    }

    QDateTime time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    int microseconds = 0;   // within time's millisecond, 0 to 999

private:
    struct Delay
    {
        QDateTime at;
        QPointer<const QObject> context;
        std::function<void()> due;
    };
    QList<Delay> m_delays;
};
