/*
 * Keeps the screen controllers by type name and closes them with the route they were first looked
 * up under. The navigator sets the current route, its binding registers factories through
 * lazyPut(), and find() runs a factory on first lookup and ties the controller to that route. When
 * a route leaves, markRouteRemoved() lets the type be registered afresh beside the old controller,
 * which disposeRoute() closes later; keepRoute() takes the mark back. Both disposeRoute() and
 * closeAll() take entries out before closing anything, since closing can call back into the
 * registry.
 */
#include "screens/controller_registry.h"

#include <QDebug>

#include <algorithm>

namespace {
QPointer<ControllerRegistry> &latestRegistry()
{
    // A QPointer turns null when its registry is destroyed, so instance() then gives nullptr
    // instead of a dangling pointer.
    static QPointer<ControllerRegistry> registry;
    return registry;
}
} // namespace

ControllerRegistry::ControllerRegistry(QObject *parent)
    : QObject(parent)
{
    latestRegistry() = this;
}

ControllerRegistry::~ControllerRegistry()
{
    // Living controllers still get their onClose; nobody is told any more.
    for (const QString &type : std::as_const(m_order)) {
        for (Generation &generation : m_entries[type]) {
            if (generation.controller)
                generation.controller->close();
        }
    }
}

ControllerRegistry *ControllerRegistry::instance()
{
    return latestRegistry();
}

void ControllerRegistry::lazyPut(const QString &type, Factory factory)
{
    // The binding runs again for each named route opened, so a repeated registration must be
    // harmless: it is dropped while the newest generation is unmarked, and added behind the old
    // one when that is marked.
    auto &generations = m_entries[type];
    if (generations.empty())
        m_order.append(type);
    else if (!generations.back().markedForRemoval)
        return; // the living registration and its controller stay
    generations.push_back(Generation{std::move(factory), {}, NoRoute, false});
}

QObject *ControllerRegistry::find(const QString &type)
{
    auto entry = m_entries.find(type);
    if (entry == m_entries.end() || entry->empty()) {
        qWarning().noquote() << "ControllerRegistry: no controller registered as" << type;
        return nullptr;
    }
    // The newest generation answers, even one marked for removal: until the type is registered
    // again, a lookup during the closing slide still gets the old controller.
    Generation &generation = entry->back();
    if (generation.controller)
        return generation.controller;

    PageController *controller = generation.factory ? generation.factory() : nullptr;
    if (!controller) {
        qWarning().noquote() << "ControllerRegistry: the factory of" << type << "made nothing";
        return nullptr;
    }
    controller->setParent(this);
    // Stored before start(), so a lookup of the same type from inside it returns this controller
    // instead of making a second.
    generation.controller = controller;
    generation.route = m_currentRoute;
    controller->start(m_services, m_currentArguments);
    emit controllerCreated(type, controller);
    return controller;
}

bool ControllerRegistry::isRegistered(const QString &type) const
{
    auto entry = m_entries.constFind(type);
    return entry != m_entries.cend() && !entry->empty();
}

bool ControllerRegistry::isCreated(const QString &type) const
{
    auto entry = m_entries.constFind(type);
    return entry != m_entries.cend() && !entry->empty() && entry->back().controller;
}

void ControllerRegistry::setCurrentRoute(quint64 routeId, const QVariantMap &arguments)
{
    m_currentRoute = routeId;
    m_currentArguments = arguments;
}

void ControllerRegistry::markRouteRemoved(quint64 routeId)
{
    if (routeId == NoRoute)
        return;
    for (auto &generations : m_entries) {
        for (Generation &generation : generations) {
            if (generation.route == routeId && generation.controller)
                generation.markedForRemoval = true;
        }
    }
}

void ControllerRegistry::keepRoute(quint64 routeId)
{
    if (routeId == NoRoute)
        return;
    for (auto &generations : m_entries) {
        auto kept = std::find_if(generations.begin(), generations.end(), [routeId](const Generation &g) {
            return g.route == routeId && g.controller;
        });
        if (kept == generations.end())
            continue;
        // Example: route 2 holds a marked controller and a failed opening registered its type
        // again. Clearing the mark is not enough; the unused registration must go too, as find()
        // reads the last generation.
        kept->markedForRemoval = false;
        // Registrations made since, still without a controller, give way to it again.
        for (auto it = std::next(kept); it != generations.end();)
            it = it->controller ? std::next(it) : generations.erase(it);
    }
}

void ControllerRegistry::disposeRoute(quint64 routeId)
{
    // Registrations still waiting for their first lookup carry NoRoute as well; going on would
    // erase them along with the controllers no route owns.
    if (routeId == NoRoute)
        return;
    // Collect first: onClose may look other types up.
    Closing closing;
    // A copy, because the loop takes emptied types out of m_order.
    const QStringList order = m_order;
    for (const QString &type : order) {
        auto &generations = m_entries[type];
        for (auto it = generations.begin(); it != generations.end();) {
            if (it->route == routeId) {
                closing.append({type, it->controller});
                it = generations.erase(it);
            } else {
                ++it;
            }
        }
        if (generations.empty()) {
            m_entries.remove(type);
            m_order.removeOne(type);
        }
    }
    closeEach(closing);
}

void ControllerRegistry::closeAll()
{
    // Forget first: onClose may look other types up.
    Closing closing;
    for (const QString &type : std::as_const(m_order)) {
        for (const Generation &generation : std::as_const(m_entries[type]))
            closing.append({type, generation.controller});
    }
    m_entries.clear();
    m_order.clear();
    closeEach(closing);
}

void ControllerRegistry::closeEach(const Closing &closing)
{
    for (const auto &[type, controller] : closing) {
        if (controller)
            closeController(type, controller);
    }
}

void ControllerRegistry::closeController(const QString &type, PageController *controller)
{
    controller->close();
    // Emitted before the deferred deletion, so listeners can still use the controller.
    emit controllerClosed(type, controller);
    controller->deleteLater();
}

QVariant ControllerRegistry::resultOf(quint64 routeId, const QVariant &closedWith) const
{
    QVariant result = closedWith;
    if (routeId == NoRoute)
        return result;
    for (const QString &type : m_order) {
        const auto entry = m_entries.constFind(type);
        if (entry == m_entries.cend())
            continue;
        for (const Generation &generation : *entry) {
            // The values chain: with A registered before B, B is handed what A returned, not the
            // original closing value.
            if (generation.route == routeId && generation.controller && !generation.controller->isClosed())
                result = generation.controller->resultOf(result);
        }
    }
    return result;
}
