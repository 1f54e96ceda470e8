#pragma once

#include <QString>
#include <QtGlobal>

// Local date and time texts of millisecond timestamps.
class TimeUtil
{
public:
    // Seconds a block of the chain stands for when a wait or an age is told.
    static constexpr qint64 kSecondsPerBlock = 6;

    // "MM/dd/yyyy HH:mm:ss" in local time; empty for a timestamp outside
    // the range of dates (more than 8.64e15 ms from the epoch).
    static QString covertTimeStampToStr(qint64 msSinceEpoch);
    // The current local time as "yyyyMMddHHmmss".
    static QString getNowTimeStr();
    // A service's time text in the form the wallet shows its own:
    // "yyyy-MM-dd HH:mm:ss" (or with a "T" and a fraction) becomes
    // "MM/dd/yyyy HH:mm:ss" on the same clock; any other text stays as it is.
    static QString displayTime(const QString &text);
    // A duration in its largest non-zero unit only, in the current
    // language: whole hours from 3600 s, else minutes from 60, else
    // seconds; empty for 0 or less (hours never become days).
    static QString largestUnit(qint64 seconds);
    // How long ago something happened, the same way; under a second (or a
    // clock that moved back) reads as one second, never as nothing.
    static QString ago(qint64 ms);
};

using TimeUtils = TimeUtil;
