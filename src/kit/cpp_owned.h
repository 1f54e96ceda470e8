#pragma once

#include <QJSEngine>

// A process-wide object handed to QML as a singleton: the engines use it but
// never delete it.
template<typename T>
T *cppOwned(T *object)
{
    if (object)
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
