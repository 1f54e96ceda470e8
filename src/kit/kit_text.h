#pragma once

#include <QString>

// The text of a translation key for the kit's own messages.
class KitText
{
public:
    static QString text(const QString &key);
};
