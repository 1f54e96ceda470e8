#pragma once

#include <QString>

// The one place the shell services look up their user-visible texts by
// translation key. Until the locale maps are wired in, it answers the en_US
// text of the few keys these services use and any other key unchanged.
namespace AppText {
QString lookup(const QString &key);
}
