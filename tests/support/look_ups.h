#pragma once

#include "fakes/fake_clock.h"
#include "support/answer_watch.h"
#include "support/event_turns.h"
#include "transfer/lost_answer_lookup.h"

#include <QDeadlineTimer>
#include <QTest>

// Waits until `owner` is between two look-ups: nothing it asked is still on
// its way (what its answers set off has run) and it, or one of its
// children, has set the delay of its next one. That is the state in which
// moving the fake clock on runs that look-up. False when it never came.
inline bool lookUpSet(const FakeClock &clock, const QObject *owner, int timeoutMs = 10000)
{
    if (!owner)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        EventTurns::deliver();
        if (AnswerWatch::underWay() == 0 && clock.waitingFor(owner) > 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
}

// Moves the fake clock through a lost answer's look-ups, each once `owner`
// has set it, until `done` holds: the explorer's look-ups, then the counter
// read again for as long as it reads below the mail. False when neither came.
template<typename Done>
bool lookUpsRunOut(FakeClock &clock, Done done, const QObject *owner)
{
    for (int step = 0; step < 100; ++step) {
        if (!QTest::qWaitFor([&] { return done() || clock.waitingFor(owner) > 0; }, 10000))
            return false;
        if (done())
            return true;
        clock.advance(LostAnswerLookup::kDelayMs);
    }
    return false;
}
