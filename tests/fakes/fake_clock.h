#pragma once

#include "app/clock.h"


// A clock the test sets and moves.
class FakeClock : public Clock
{
public:
    QDateTime now() const override { return time; }
    void advance(qint64 ms) { time = time.addMSecs(ms); }

    QDateTime time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
};
