#pragma once

// Time limits as ratios to a floor measured in the same test: the work is
// timed beside the least work of the same kind on the same input (for a
// reader of JSON, a syntax pass over the text that builds nothing). A loaded
// or small machine slows both alike, so the ratio holds where a limit in
// milliseconds fails.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <limits>

namespace TimeRatio {

// The least time of `rounds` runs of `work` over the least of `floor`, run
// in turns, so that a pause of the machine during one run does not count.
template<typename Work, typename Floor>
double measure(Work work, Floor floor, int rounds = 5)
{
    qint64 leastWork = std::numeric_limits<qint64>::max();
    qint64 leastFloor = std::numeric_limits<qint64>::max();
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        floor();
        leastFloor = std::min(leastFloor, clock.nsecsElapsed());
        clock.restart();
        work();
        leastWork = std::min(leastWork, clock.nsecsElapsed());
    }
    return double(leastWork) / double(std::max<qint64>(leastFloor, 1));
}

}

// Fails the test when `work` takes more than `most` times as long as
// `floor`.
#define CORVID_VERIFY_TIME_RATIO(work, floor, most)                                                        \
    do {                                                                                                   \
        const double timeRatio_ = TimeRatio::measure(work, floor);                                         \
        QVERIFY2(timeRatio_ <= (most), qPrintable(QStringLiteral("took %1 times as long as its floor, at most %2") \
                                                      .arg(timeRatio_, 0, 'f', 1)                          \
                                                      .arg(most)));                                        \
    } while (false)
