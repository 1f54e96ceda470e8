#pragma once

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// The time of day as the controllers see it, and their delays; tests set
// the time and run the delays themselves.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same moment in microseconds since the epoch, for texts finer than
    // a QDateTime's milliseconds.
    virtual qint64 nowMicroseconds() const { return now().toMSecsSinceEpoch() * 1000; }
    // Runs `due` once after `ms`, unless `context` is gone by then.
    virtual void after(int ms, const QObject *context, std::function<void()> due)
    {
        QTimer::singleShot(ms, context, std::move(due));
    }
    // The same as a future: it finishes after `ms`, and is cancelled when
    // `context` goes first. Chain it with Async::on like any other step.
    QFuture<void> delay(int ms, const QObject *context)
    {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> future = promise->future();
        // A promise dropped unfinished (the context went) cancels its future.
        after(ms, context, [promise] { promise->finish(); });
        return future;
    }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    qint64 nowMicroseconds() const override
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
};
