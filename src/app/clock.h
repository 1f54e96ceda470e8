#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The time of day as the controllers see it, and their delays; tests set
// the time and run the delays themselves.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Runs `due` once after `ms`, unless `context` is gone by then.
    virtual void after(int ms, const QObject *context, std::function<void()> due)
    {
        QTimer::singleShot(ms, context, std::move(due));
    }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};
