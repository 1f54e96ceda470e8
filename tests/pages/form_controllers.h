#pragma once

// Controllers of form screens made one at a time on a registry of their
// own, without services or a chain: for the checks a form runs as the user
// types. Making the next closes the one before, as leaving its route does.

#include "screens/controller_registry.h"

class FormControllers
{
public:
    // A fresh controller of type T, initialised with the arguments.
    template<typename T>
    T *make(const QVariantMap &arguments = {})
    {
        if (m_route != 0)
            m_registry.disposeRoute(m_route);
        m_registry.setCurrentRoute(++m_route, arguments);
        m_registry.lazyPut<T>();
        return m_registry.find<T>();
    }

private:
    ControllerRegistry m_registry;
    quint64 m_route = 0;
};
