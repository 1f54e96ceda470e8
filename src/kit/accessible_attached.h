#pragma once

#include <QObject>

// The QML `Accessible` attached object of an item (a child of the item),
// or null when QML set none. Read through its properties: Qt Quick's class
// is private.
inline QObject *accessibleAttached(const QObject *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}
