#include "app/time_util.h"

#include <QDateTime>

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

QString TimeUtil::getNowTimeStr()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}
