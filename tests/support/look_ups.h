#pragma once

#include "fakes/fake_clock.h"
#include "transfer/lost_answer_lookup.h"

#include <QTest>

// Moves the fake clock through a lost answer's look-ups, each once it is
// set (for the context, or anyone where none is named), until `done` holds:
// the explorer's look-ups, then the counter read again for as long as it
// reads below the mail. False when neither came.
template<typename Done>
bool lookUpsRunOut(FakeClock &clock, Done done, const QObject *context = nullptr)
{
    const auto set = [&] { return context ? clock.waitingFor(context) > 0 : clock.waiting() > 0; };
    for (int step = 0; step < 100; ++step) {
        if (!QTest::qWaitFor([&] { return done() || set(); }, 10000))
            return false;
        if (done())
            return true;
        clock.advance(LostAnswerLookup::kDelayMs);
    }
    return false;
}
