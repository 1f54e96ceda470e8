#pragma once

#include <QString>

// UUID texts: 36 characters, lower case, hyphenated.
namespace UUIDUtil {

// Version 5 (URL namespace) of a new version-1 text followed by a new
// version-4 text.
QString getUuid();
QString getUuidV1();
QString getUuidV4();
QString getUuidV5(const QString &name);

}
