#pragma once

// Letting what an event set off run to its end without waiting for time to
// pass. A test that checks that nothing (more) happened first waits for the
// event itself (an answer, a worker's end, the fake clock's advance), then
// delivers what it left on the UI thread, then looks:
//
//   w.f.clock.advance(2000);       // the watch's timer is due now
//   EventTurns::deliver();         // and whatever it started has run
//   QVERIFY(!asked(...));

#include <QCoreApplication>
#include <QThreadPool>

namespace EventTurns {

// Posted events and queued continuations, and those they post in turn, up
// to `hops` deep (each call of sendPostedEvents stops at what was posted
// before it began). Timers and sockets already due run too; none is waited
// for.
inline void deliver(int hops = 10)
{
    for (int i = 0; i < hops; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Objects let go meanwhile (closed screens) are gone, as after a wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The work queued on the global pool has ended, and what it handed to the
// UI thread has run. False when it did not end within the time.
inline bool afterPool(int timeoutMs = 10000)
{
    if (!QThreadPool::globalInstance()->waitForDone(timeoutMs))
        return false;
    deliver();
    return true;
}

}
