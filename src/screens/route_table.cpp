/*
 * Collects routes and controller factories in two separate lists, and bind() turns the factories
 * into lazy registrations. Routes are appended unchecked, while a controller type keeps the first
 * factory given for it.
 */
#include "screens/route_table.h"

#include "screens/placeholder_controller.h"

void RouteTable::notBuilt(const RouteSpec &spec, const QString &controller)
{
    addRoute(spec, controller, false);
    if (!controller.isEmpty())
        controllerNotBuilt(controller);
}

void RouteTable::controllerNotBuilt(const QString &type)
{
    addFactory(type, [type](ControllerRegistry &) { return new PlaceholderController(type); });
}

QStringList RouteTable::controllerTypes() const
{
    QStringList types;
    for (const auto &[type, factory] : m_factories)
        types << type;
    return types;
}

void RouteTable::bind(ControllerRegistry &registry) const
{
    // Each registration copies its factory and so does not depend on this table's lifetime, but it
    // refers to the registry, which must still exist when the factory runs.
    for (const auto &[type, factory] : m_factories)
        registry.lazyPut(type, [&registry, make = factory] { return make(registry); });
}

void RouteTable::addRoute(const RouteSpec &spec, const QString &controller, bool built)
{
    m_routes.append(RouteEntry{spec.name, spec.page, controller, spec.pageLooksUp, spec.sharedPage, built});
}

void RouteTable::addFactory(const QString &type, RegistryFactory factory)
{
    // Several routes may share one controller type (one registration).
    for (const auto &entry : m_factories) {
        // The first one wins: after notBuilt() has named a type, a later add() for it appends its
        // route but drops its factory.
        if (entry.first == type)
            return;
    }
    m_factories.append({type, std::move(factory)});
}
