#pragma once

#include <QString>
#include <QtGlobal>

// Local date and time texts of millisecond timestamps.
class TimeUtil
{
public:
    // "MM/dd/yyyy HH:mm:ss" in local time; empty for a timestamp outside
    // the range of dates (more than 8.64e15 ms from the epoch).
    static QString covertTimeStampToStr(qint64 msSinceEpoch);
    // The current local time as "yyyyMMddHHmmss".
    static QString getNowTimeStr();
};

using TimeUtils = TimeUtil;
