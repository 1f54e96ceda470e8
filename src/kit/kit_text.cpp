#include "kit/kit_text.h"

QString KitText::text(const QString &key)
{
    // Until the translation tables are in, a key shows as itself.
    return key;
}
