#pragma once

// Waiting as the application does, in a running event loop. The web engine
// runs its browser thread on this one and paces its work with timers:
// QTest::qWaitFor, qWait and the QTRY_ macros sleep 10 ms between turns of
// the loop, which starves it, so that a page of many frames that the wallet
// shows in seconds takes minutes under a test. Tests of the real web view
// wait with these instead.
//
//   QVERIFY(LoopWait::until([&] { return closed(); }, LoadMs));
//   LOOP_TRY_COMPARE(m_app.notifier.toasts, QStringList{told}, StepMs);

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace LoopWait {

// One turn: the loop runs for `ms` at most, then what was let go meanwhile
// (closed screens) is gone, as after QTest's waits.
inline void turn(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(std::max<qint64>(ms, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether `done` came true within `timeoutMs`; it is looked at every 10 ms.
template <typename Predicate>
[[nodiscard]] bool until(Predicate done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        turn(std::min<qint64>(10, deadline.remainingTime()));
    }
    return true;
}

inline void wait(int ms)
{
    const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    while (!deadline.hasExpired())
        turn(std::min<qint64>(10, deadline.remainingTime()));
}

}

// QTRY_VERIFY_WITH_TIMEOUT and QTRY_COMPARE_WITH_TIMEOUT, waiting as above.
#define LOOP_TRY_VERIFY(expr, timeout) \
    do { \
        (void)LoopWait::until([&] { return bool(expr); }, timeout); \
        QVERIFY(expr); \
    } while (false)
#define LOOP_TRY_COMPARE(actual, expected, timeout) \
    do { \
        (void)LoopWait::until([&] { return (actual) == (expected); }, timeout); \
        QCOMPARE(actual, expected); \
    } while (false)
