/*
 * Formats timestamps, service times and durations for display. ago() cuts milliseconds to seconds
 * and leaves the choice of unit to largestUnit().
 */
#include "app/time_util.h"

#include "app/string_res.h"

#include <QDateTime>

#include <algorithm>

namespace {
constexpr qint64 kMaxTimestampMs = 8'640'000'000'000'000;
}

QString TimeUtil::covertTimeStampToStr(qint64 msSinceEpoch)
{
    if (msSinceEpoch > kMaxTimestampMs || msSinceEpoch < -kMaxTimestampMs)
        return {};
    return QDateTime::fromMSecsSinceEpoch(msSinceEpoch, Qt::LocalTime)
        .toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

QString TimeUtil::displayTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &form : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")}) {
        // A form must match the whole text, so one without a fraction refuses a text that has one.
        // An impossible date, such as month 13, matches none.
        const QDateTime time = QDateTime::fromString(trimmed, form);
        if (time.isValid())
            return time.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    }
    return text;
}

QString TimeUtil::getNowTimeStr()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString TimeUtil::largestUnit(qint64 seconds)
{
    if (seconds <= 0)
        return {};
    // Division drops the remainder: 7199 s gives 1 hour and 90000 s gives 25.
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + StringRes::str_hours();
    if (seconds >= 60)
        return QString::number(seconds / 60) + StringRes::str_minutes();
    return QString::number(seconds) + StringRes::str_seconds();
}

QString TimeUtil::ago(qint64 ms)
{
    // 1999 ms counts as 1 s; the minimum of 1 avoids the empty result for 0 or less.
    return largestUnit(std::max<qint64>(1, ms / 1000));
}
