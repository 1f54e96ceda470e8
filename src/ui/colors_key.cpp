/*
 * Looks the key's name up in Qt's enum metadata; unknown values give an empty string.
 */
#include "ui/colors_key.h"

#include <QMetaEnum>

namespace ColorsKey {

QString toString(Key key)
{
    const char *name = QMetaEnum::fromType<Key>().valueToKey(key);
    return name ? QStringLiteral("ColorsKey.") + QLatin1String(name) : QString();
}

}
