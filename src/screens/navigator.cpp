/*
 * Runs the stack of open routes and keeps the controller registry in step with it. Opening by name
 * pushes the route, makes it current in the registry, runs the binding, builds the page and only
 * then emits signals, so a failure can be undone unseen. Closing takes the route off the stack,
 * marks its controllers, queues the opener's result and parks the route in m_leaving until the
 * slide is over, when dispose() lets the page and controllers go. A changed stack needs
 * syncCurrentRoute() before the next lookup, or new controllers would be tied to the wrong route.
 */
#include "screens/navigator.h"

#include "screens/controller_registry.h"

#include <QDebug>
#include <QPromise>
#include <QTimer>

#include <algorithm>

// Held by unique_ptr on the stack and then in m_leaving, so its address stays the same while it
// moves; openNamed()'s reference and the dispose timer count on that.
struct Navigator::Route
{
    int id = 0;
    Kind kind = Kind::Named;
    QString name;
    QVariantMap arguments;
    QPointer<QObject> page;
    bool sharedPage = false;
    // The result goes to the handler, tied to the context when one was given.
    bool hasContext = false;
    // Reads null both when no context was given and when it has died; hasContext tells the two
    // apart in popTop().
    QPointer<const QObject> context;
    ResultHandler onResult;
};

namespace {
QPointer<Navigator> &latestNavigator()
{
    static QPointer<Navigator> navigator;
    return navigator;
}
} // namespace

Navigator::Navigator(ControllerRegistry *registry, PageFactory *factory, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
    , m_factory(factory)
{
    Q_ASSERT(registry);
    latestNavigator() = this;
}

Navigator::~Navigator()
{
    // Pages go with the navigator; their controllers with the registry.
    for (auto &route : m_stack) {
        // Shared pages are left for the last loop, as m_sharedPages still holds them after their
        // routes are gone.
        if (route->page && !route->sharedPage)
            delete route->page;
    }
    for (auto &route : m_leaving) {
        if (route->page && !route->sharedPage)
            delete route->page;
    }
    for (const auto &page : std::as_const(m_sharedPages))
        delete page;
}

Navigator *Navigator::instance()
{
    return latestNavigator();
}

void Navigator::setRoutes(const QList<RouteEntry> &routes, Binding binding)
{
    m_routes = routes;
    m_routeIndex.clear();
    for (int i = 0; i < m_routes.size(); ++i)
        m_routeIndex.insert(m_routes.at(i).name, i);
    m_binding = std::move(binding);
    if (m_binding)
        m_binding(*m_registry);
    emit routesChanged();
}

const RouteEntry *Navigator::route(const QString &name) const
{
    auto it = m_routeIndex.constFind(name);
    return it == m_routeIndex.cend() ? nullptr : &m_routes.at(*it);
}

QStringList Navigator::routeNames() const
{
    QStringList names;
    names.reserve(m_routes.size());
    for (const RouteEntry &entry : m_routes)
        names.append(entry.name);
    return names;
}

bool Navigator::open(const QString &name, const QVariantMap &arguments)
{
    return openNamed(name, arguments, true, nullptr, {});
}

bool Navigator::open(const QString &name, const QVariantMap &arguments, const QObject *context,
                     ResultHandler onResult)
{
    return openNamed(name, arguments, true, context, std::move(onResult));
}

QFuture<QVariant> Navigator::openForResult(const QString &name, const QVariantMap &arguments)
{
    // A handler dropped unrun (a route removed without a result) takes the
    // promise with it, which cancels the future.
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    // The handler shares the promise because std::function needs a copyable callable and QPromise
    // only moves. When the opening fails, the handler and the local promise are both dropped, so
    // the caller gets a cancelled future.
    openNamed(name, arguments, true, nullptr, [promise](const QVariant &result) {
        promise->addResult(result);
        promise->finish();
    });
    return future;
}

bool Navigator::push(const QString &name, const QVariantMap &arguments)
{
    return openNamed(name, arguments, false, nullptr, {});
}

bool Navigator::push(const QString &name, const QVariantMap &arguments, const QObject *context,
                     ResultHandler onResult)
{
    return openNamed(name, arguments, false, context, std::move(onResult));
}

bool Navigator::replaceAll(const QString &name, const QVariantMap &arguments)
{
    return replaceAll(name, arguments, nullptr, {});
}

bool Navigator::replaceAll(const QString &name, const QVariantMap &arguments,
                           const QObject *context, ResultHandler onResult)
{
    if (!route(name)) {
        qWarning().noquote() << "Navigator: no route named" << name;
        return false;
    }
    // Everything on the stack goes; its controllers are closed once it has
    // left the screen, and its results are never delivered.
    std::vector<std::unique_ptr<Route>> removed = std::move(m_stack);
    m_stack.clear();
    for (auto &old : removed)
        m_registry->markRouteRemoved(old->id);
    // The marks set above make the binding run in here start new generations instead of keeping
    // controllers about to be closed. The emptied stack also lets a shared page of a removed route
    // serve the new one.
    if (!openNamed(name, arguments, false, context, std::move(onResult))) {
        // The new page could not be built: keep what was there, with its
        // controllers and its openers' results.
        m_stack = std::move(removed);
        for (auto &kept : m_stack)
            m_registry->keepRoute(kept->id);
        // The failed opening left the registry on NoRoute, as the stack was empty then.
        syncCurrentRoute();
        return false;
    }
    for (auto &old : removed) {
        const int id = old->id;
        // Dropped now rather than after the slide, so a future from openForResult() is cancelled
        // at once.
        old->onResult = nullptr;
        scheduleDispose(std::move(old));
        emit pageRemoved(id);
    }
    return true;
}

bool Navigator::pushPage(QObject *page)
{
    return pushObject(page, Kind::Page, nullptr, {});
}

bool Navigator::pushPage(QObject *page, const QObject *context, ResultHandler onResult)
{
    return pushObject(page, Kind::Page, context, std::move(onResult));
}

bool Navigator::showDialog(QObject *dialog)
{
    return pushObject(dialog, Kind::Dialog, nullptr, {});
}

bool Navigator::showDialog(QObject *dialog, const QObject *context, ResultHandler onResult)
{
    return pushObject(dialog, Kind::Dialog, context, std::move(onResult));
}

bool Navigator::showDialog(QObject *dialog, const QString &name, const QObject *context, ResultHandler onResult)
{
    return pushObject(dialog, Kind::Dialog, context, std::move(onResult), name);
}

bool Navigator::hasDialog() const
{
    return std::any_of(m_stack.begin(), m_stack.end(),
                       [](const std::unique_ptr<Route> &route) { return route->kind == Kind::Dialog; });
}

bool Navigator::isDialogOnTop() const
{
    return !m_stack.empty() && m_stack.back()->kind == Kind::Dialog;
}

bool Navigator::openNamed(const QString &name, const QVariantMap &arguments, bool checkDuplicate,
                          const QObject *context, ResultHandler onResult)
{
    const RouteEntry *entry = route(name);
    if (!entry) {
        qWarning().noquote() << "Navigator: no route named" << name;
        return false;
    }
    // Only the name counts, not the arguments: when the top route was opened with id 1, open() of
    // the same name with id 2 returns false. A dialog of that name on top does not block it.
    if (checkDuplicate && !m_stack.empty() && m_stack.back()->kind == Kind::Named
        && m_stack.back()->name == name) {
        return false;
    }

    auto route = std::make_unique<Route>();
    route->kind = Kind::Named;
    route->name = name;
    route->arguments = arguments;
    route->sharedPage = entry->sharedPage;
    // The new route is current before its binding runs and its page is
    // built, so the controllers made now belong to it and see its arguments.
    Route &pushed = pushRoute(std::move(route), context, std::move(onResult));
    if (m_binding)
        m_binding(*m_registry);

    pushed.page = buildPage(*entry, arguments);
    if (!pushed.page) {
        // Nothing was announced yet, so the route goes without a slide: the former top becomes
        // current again, and dispose() closes at once the controllers made for this attempt.
        std::unique_ptr<Route> failed = std::move(m_stack.back());
        m_stack.pop_back();
        syncCurrentRoute();
        failed->onResult = nullptr;
        dispose(failed.get());
        return false;
    }
    announceOpened(pushed);
    return true;
}

QObject *Navigator::buildPage(const RouteEntry &entry, const QVariantMap &arguments)
{
    if (entry.sharedPage) {
        QPointer<QObject> &shared = m_sharedPages[entry.name];
        if (shared && isSharedPageOnStack(shared)) {
            qWarning().noquote() << "Navigator:" << entry.name << "is already open";
            return nullptr;
        }
        if (shared) {
            // Still sliding out of an earlier opening: it moves to this one.
            for (auto &leaving : m_leaving) {
                if (leaving->page == shared)
                    leaving->page = nullptr;
            }
            return shared;
        }
    }

    QVariantMap properties{{QStringLiteral("routeName"), entry.name},
                           {QStringLiteral("routeArguments"), arguments}};
    // The lookup comes before the page exists and makes the controller under the route just
    // pushed. When a route beneath already holds a living controller of the type, the page gets
    // that one.
    if (!entry.controller.isEmpty() && !entry.pageLooksUp)
        properties.insert(QStringLiteral("controller"),
                          QVariant::fromValue(m_registry->find(entry.controller)));
    QObject *page = m_factory ? m_factory->createPage(entry, properties) : nullptr;
    if (!page) {
        qWarning().noquote() << "Navigator: no page for" << entry.name;
        return nullptr;
    }
    page->setParent(this); // never collected by the QML engine
    if (entry.sharedPage)
        m_sharedPages.insert(entry.name, page);
    return page;
}

bool Navigator::pushObject(QObject *page, Kind kind, const QObject *context, ResultHandler onResult,
                           const QString &name)
{
    if (!page) {
        qWarning() << "Navigator: no page object to push";
        return false;
    }
    auto route = std::make_unique<Route>();
    route->kind = kind;
    route->name = name;
    route->page = page;
    // The navigator takes the object over: dispose() deletes it once the route has left, since
    // sharedPage stays false.
    page->setParent(this);
    announceOpened(pushRoute(std::move(route), context, std::move(onResult)));
    return true;
}

Navigator::Route &Navigator::pushRoute(std::unique_ptr<Route> route, const QObject *context,
                                       ResultHandler onResult)
{
    // Ids start at 1, so the first route does not collide with NoRoute, which is 0.
    route->id = m_nextRouteId++;
    route->hasContext = context != nullptr;
    route->context = context;
    route->onResult = std::move(onResult);
    Route &pushed = *route;
    m_stack.push_back(std::move(route));
    syncCurrentRoute();
    return pushed;
}

void Navigator::announceOpened(const Route &route)
{
    // The page is set and on top by now, so a slot reading topPage() or current() sees the new
    // route.
    emit pageOpened(route.id, route.page, route.kind == Kind::Dialog);
    emit stackChanged();
    emit routeChanged();
}

void Navigator::back(const QVariant &result)
{
    if (m_stack.size() <= 1) {
        qWarning() << "Navigator: the first route is not closed";
        return;
    }
    popTop(result);
    emit stackChanged();
    emit routeChanged();
}

void Navigator::backUntil(const QString &name)
{
    backUntil([&name](const QString &routeName) { return routeName == name; });
}

void Navigator::backUntil(const std::function<bool(const QString &routeName)> &condition)
{
    bool popped = false;
    // The top is tested first, so nothing closes when it already matches. From home, list, detail,
    // a search for list closes only detail; with no match, home is left. The two stack signals
    // come once for the whole run.
    while (m_stack.size() > 1 && !condition(m_stack.back()->name)) {
        popTop({});
        popped = true;
    }
    if (popped) {
        emit stackChanged();
        emit routeChanged();
    }
}

// Needs a stack that is not empty; both callers go on only with more than one route.
void Navigator::popTop(const QVariant &result)
{
    std::unique_ptr<Route> route = std::move(m_stack.back());
    m_stack.pop_back();
    // Marked at once, so a screen opened again during the closing slide gets
    // a fresh controller instead of the one about to be closed.
    m_registry->markRouteRemoved(route->id);
    syncCurrentRoute();

    if (route->onResult) {
        // Without a context the navigator itself is the target. A context that has died gives
        // null, and the result is dropped.
        const QObject *target = route->hasContext ? route->context.data() : this;
        if (target) {
            // The screen's controllers, still open, say what its opener gets.
            const QVariant delivered = route->kind == Kind::Page ? result : m_registry->resultOf(route->id, result);
            // Queued, so the handler runs after back() has returned, and Qt discards the call if
            // the target is destroyed first. The value is worked out beforehand, while the
            // controllers are still open.
            QMetaObject::invokeMethod(
                const_cast<QObject *>(target),
                [handler = std::move(route->onResult), delivered] { handler(delivered); },
                Qt::QueuedConnection);
        }
    }
    const int id = route->id;
    scheduleDispose(std::move(route));
    emit pageClosed(id);
}

void Navigator::syncCurrentRoute()
{
    if (m_stack.empty()) {
        m_registry->setCurrentRoute(ControllerRegistry::NoRoute, {});
        return;
    }
    const Route &top = *m_stack.back();
    // For a page pushed as an object the registry gets NoRoute, so a controller first looked up
    // under it outlives it.
    const bool ownsControllers = top.kind != Kind::Page;
    m_registry->setCurrentRoute(ownsControllers ? quint64(top.id) : ControllerRegistry::NoRoute,
                                top.arguments);
}

void Navigator::scheduleDispose(std::unique_ptr<Route> route)
{
    Route *raw = route.get();
    m_leaving.push_back(std::move(route));
    // The raw pointer only identifies the entry; m_leaving keeps ownership. With the navigator as
    // context, the timer does not fire once it is gone.
    QTimer::singleShot(TransitionMs, this, [this, raw] {
        for (auto it = m_leaving.begin(); it != m_leaving.end(); ++it) {
            if (it->get() == raw) {
                // Taken out before dispose(), since closing controllers may navigate and change
                // m_leaving; the iterator is not used again.
                std::unique_ptr<Route> leaving = std::move(*it);
                m_leaving.erase(it);
                dispose(leaving.get());
                return;
            }
        }
    });
}

void Navigator::dispose(Route *route)
{
    // Deferred, so the page is still there while disposeRoute() below closes the controllers it
    // may be using.
    if (route->page && !route->sharedPage)
        route->page->deleteLater();
    if (route->kind != Kind::Page)
        m_registry->disposeRoute(route->id);
}

bool Navigator::isSharedPageOnStack(QObject *page) const
{
    for (const auto &route : m_stack) {
        if (route->page == page)
            return true;
    }
    return false;
}

// Listed bottom to top; a page pushed as an object appears with an empty name.
QStringList Navigator::stack() const
{
    QStringList names;
    for (const auto &route : m_stack)
        names.append(route->name);
    return names;
}

QString Navigator::current() const
{
    return m_stack.empty() ? QString() : m_stack.back()->name;
}

QVariantMap Navigator::arguments() const
{
    return m_stack.empty() ? QVariantMap() : m_stack.back()->arguments;
}

QObject *Navigator::topPage() const
{
    return m_stack.empty() ? nullptr : m_stack.back()->page.data();
}

bool Navigator::holds(const QObject *page) const
{
    // The null test matters: a route whose page was destroyed holds null and would match.
    return page && std::any_of(m_stack.begin(), m_stack.end(),
                               [page](const std::unique_ptr<Route> &route) { return route->page == page; });
}

void Navigator::setInitialRoute(const QString &route)
{
    // Setting the same value again emits nothing. The name is only stored here, not opened.
    if (m_initialRoute == route)
        return;
    m_initialRoute = route;
    emit initialRouteChanged();
}
