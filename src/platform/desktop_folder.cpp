#include "platform/desktop_folder.h"

#include <QDir>
#include <QStandardPaths>

QString DesktopFolder::path()
{
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty())
        return QDir(profile).filePath(QStringLiteral("Desktop"));
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
