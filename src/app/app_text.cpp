/*
 * Maps a text key to its fixed English text and an unknown key to itself, so a caller gets the key
 * back instead of an empty string.
 */
#include "app/app_text.h"

#include <QHash>

namespace AppText {

QString lookup(const QString &key)
{
    // Built on the first call, then reused by later ones.
    static const QHash<QString, QString> enUs = {
        {QStringLiteral("copy_to_clipboard"), QStringLiteral("Copy to clipboard")},
        {QStringLiteral("str_hours"), QStringLiteral(" hour(s)")},
        {QStringLiteral("str_minutes"), QStringLiteral(" minute(s)")},
        {QStringLiteral("str_seconds"), QStringLiteral(" second(s)")},
        {QStringLiteral("no_supported_application"), QStringLiteral("No Supported Applications")},
        {QStringLiteral("no_permission_access"), QStringLiteral("No Permission to Access")},
        {QStringLiteral("file_has_expired"), QStringLiteral("File Has Expired")},
    };
    return enUs.value(key, key);
}

}
