#pragma once

#include "screens/route_entry.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

class ControllerRegistry;

// The navigation stack of the one window. Screens are opened by route name
// with an argument map; a route opened for a result gets the value its page is
// closed with. The navigator owns the page objects and drives the controller
// registry: each table route runs the binding before its page is built, and
// the controllers tied to a route are closed once that route has left the
// screen (after the closing slide).
//
// The view (the root view's route stage) follows the signals; the navigator
// works the same without one, which is how the tests drive it.
class Navigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged)
    Q_PROPERTY(QString current READ current NOTIFY stackChanged)
    Q_PROPERTY(QVariantMap arguments READ arguments NOTIFY stackChanged)
    Q_PROPERTY(QStringList routeNames READ routeNames NOTIFY routesChanged)
    Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
    Q_PROPERTY(QString initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged)

public:
    // Called with the value a page was closed with; runs on the UI thread,
    // after the navigation call returned, and never once its context is gone.
    using ResultHandler = std::function<void(const QVariant &result)>;
    // Registers the screen controllers (lazily) with the registry.
    using Binding = std::function<void(ControllerRegistry &registry)>;

    static constexpr int TransitionMs = 160;

    Navigator(ControllerRegistry *registry, PageFactory *factory, QObject *parent = nullptr);
    ~Navigator() override;

    // The navigator the screens use (the most recently made one).
    static Navigator *instance();

    // Installs the route table and runs the binding once (the initial binding).
    void setRoutes(const QList<RouteEntry> &routes, Binding binding);
    const RouteEntry *route(const QString &name) const;
    QStringList routeNames() const;

    // Opens the named route on top; ignored (false) when it is already on top
    // or not in the table.
    Q_INVOKABLE bool open(const QString &name, const QVariantMap &arguments = {});
    bool open(const QString &name, const QVariantMap &arguments, const QObject *context,
              ResultHandler onResult);
    // The same as a future: it finishes with the value the page is closed
    // with, and is cancelled when the route cannot be opened or is removed
    // without a result (replaceAll). Chain it with Async::on.
    QFuture<QVariant> openForResult(const QString &name, const QVariantMap &arguments = {});
    // Opens the named route on top even when it is on top already.
    Q_INVOKABLE bool push(const QString &name, const QVariantMap &arguments = {});
    bool push(const QString &name, const QVariantMap &arguments, const QObject *context,
              ResultHandler onResult);
    // Removes every route and opens the named one. The removed routes never
    // deliver their results.
    Q_INVOKABLE bool replaceAll(const QString &name, const QVariantMap &arguments = {});
    bool replaceAll(const QString &name, const QVariantMap &arguments, const QObject *context,
                    ResultHandler onResult);
    // A page object pushed directly (not a table route): its binding does not
    // run and controllers first looked up under it are never closed.
    Q_INVOKABLE bool pushPage(QObject *page);
    bool pushPage(QObject *page, const QObject *context, ResultHandler onResult);
    // A dialog or sheet route: controllers first looked up under it belong to it.
    Q_INVOKABLE bool showDialog(QObject *dialog);
    bool showDialog(QObject *dialog, const QObject *context, ResultHandler onResult);
    // The same under a route name of its own, so checks can tell it apart.
    bool showDialog(QObject *dialog, const QString &name, const QObject *context, ResultHandler onResult);
    // Whether a dialog or sheet route is on the stack; whether one is on top.
    bool hasDialog() const;
    bool isDialogOnTop() const;

    // Closes the top page with an optional result. The first route stays.
    Q_INVOKABLE void back(const QVariant &result = {});
    // Closes pages until the top route has the given name (or one is left).
    Q_INVOKABLE void backUntil(const QString &name);
    void backUntil(const std::function<bool(const QString &routeName)> &condition);

    // Whether a closed or removed route is still leaving (its slide not
    // over yet; its controllers still open).
    bool hasLeavingRoutes() const { return !m_leaving.empty(); }

    QStringList stack() const;
    QString current() const;
    QVariantMap arguments() const;
    Q_INVOKABLE QObject *topPage() const;
    // Whether page is on the stack, on top or beneath.
    bool holds(const QObject *page) const;
    int transitionDuration() const { return TransitionMs; }

    QString initialRoute() const { return m_initialRoute; }
    void setInitialRoute(const QString &route);

signals:
    // For the view: a page came on top (slides in, or fades in for a dialog).
    void pageOpened(int routeId, QObject *page, bool dialog);
    // The top page was closed (slides out).
    void pageClosed(int routeId);
    // A page beneath the top was removed (gone once the new top is in).
    void pageRemoved(int routeId);
    // Every change of the stack: push, pop, replacement, removal, dialogs.
    void routeChanged();
    void stackChanged();
    void routesChanged();
    void initialRouteChanged();

private:
    enum class Kind { Named, Page, Dialog };
    struct Route;

    bool openNamed(const QString &name, const QVariantMap &arguments, bool checkDuplicate,
                   const QObject *context, ResultHandler onResult);
    bool pushObject(QObject *page, Kind kind, const QObject *context, ResultHandler onResult,
                    const QString &name = {});
    QObject *buildPage(const RouteEntry &entry, const QVariantMap &arguments);
    // Numbers the route, ties its result to the context and makes it current.
    Route &pushRoute(std::unique_ptr<Route> route, const QObject *context, ResultHandler onResult);
    void announceOpened(const Route &route);
    void popTop(const QVariant &result);
    void syncCurrentRoute();
    void scheduleDispose(std::unique_ptr<Route> route);
    void dispose(Route *route);
    bool isSharedPageOnStack(QObject *page) const;

    ControllerRegistry *m_registry;
    PageFactory *m_factory;
    QList<RouteEntry> m_routes;
    QHash<QString, int> m_routeIndex;
    Binding m_binding;
    std::vector<std::unique_ptr<Route>> m_stack;
    std::vector<std::unique_ptr<Route>> m_leaving;
    QHash<QString, QPointer<QObject>> m_sharedPages;
    QString m_initialRoute;
    int m_nextRouteId = 1;
};
