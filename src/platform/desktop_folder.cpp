/*
 * Resolves two user folders, preferring the profile folder named by the environment over Qt's
 * standard locations.
 */
#include "platform/desktop_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString profileFolder(const QString &name, QStandardPaths::StandardLocation platform)
{
    // Unset and empty read the same here, and both fall back to Qt.
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty())
        return QDir(profile).filePath(name);
    return QStandardPaths::writableLocation(platform);
}

}

QString DesktopFolder::path()
{
    return profileFolder(QStringLiteral("Desktop"), QStandardPaths::DesktopLocation);
}

QString DesktopFolder::picturesPath()
{
    return profileFolder(QStringLiteral("Pictures"), QStandardPaths::PicturesLocation);
}
