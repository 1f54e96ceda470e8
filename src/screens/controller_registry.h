#pragma once

#include "screens/page_controller.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <list>

// The process-wide registry of screen controllers, keyed by type name.
//
// A type is registered lazily with a factory; its controller is made at the
// first lookup and tied to the route on top at that moment. It lives while that
// route is on the stack and is closed (onClose) and forgotten when the route is
// disposed; the next lookup after that needs a new registration (the bindings
// run again on every route opening). A controller made while no owning route
// is on top (a page pushed as an object) is never closed.
//
// Registering a type whose route is being taken off the stack starts a new
// generation: lookups see the new one at once, the old one is closed with its
// route. Everything runs on the UI thread.
class ControllerRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<PageController *()>;
    // The route id of "no route that owns controllers".
    static constexpr quint64 NoRoute = 0;

    explicit ControllerRegistry(QObject *parent = nullptr);
    ~ControllerRegistry() override;

    // The registry the screens use (the most recently made one).
    static ControllerRegistry *instance();

    // The services every controller made from now on gets.
    void setServices(const PageServices &services) { m_services = services; }
    const PageServices &services() const { return m_services; }

    void lazyPut(const QString &type, Factory factory);
    template<typename T>
    void lazyPut()
    {
        lazyPut(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; });
    }

    // The type's controller, made first when needed; nullptr (logged) for a
    // type that is not registered.
    Q_INVOKABLE QObject *find(const QString &type);
    template<typename T>
    T *find()
    {
        return qobject_cast<T *>(find(QString::fromLatin1(T::staticMetaObject.className())));
    }

    Q_INVOKABLE bool isRegistered(const QString &type) const;
    bool isCreated(const QString &type) const;
    // Registered types in the order they were first registered.
    QStringList registeredTypes() const { return m_order; }

    // The value the route's opener gets: each controller tied to the route
    // (in registration order) may turn the closing value into its own.
    QVariant resultOf(quint64 routeId, const QVariant &closedWith) const;

    // Route life cycle, driven by the navigator.
    void setCurrentRoute(quint64 routeId, const QVariantMap &arguments);
    void markRouteRemoved(quint64 routeId);
    // Undoes markRouteRemoved: the route stays on the stack after all.
    void keepRoute(quint64 routeId);
    void disposeRoute(quint64 routeId);
    // Closes every controller and forgets every registration, as when the
    // whole stack goes (a test's next start on fresh state).
    void closeAll();

signals:
    void controllerCreated(const QString &type, PageController *controller);
    void controllerClosed(const QString &type, PageController *controller);

private:
    struct Generation
    {
        Factory factory;
        QPointer<PageController> controller;
        quint64 route = NoRoute;
        bool markedForRemoval = false;
    };

    using Closing = QList<QPair<QString, QPointer<PageController>>>;
    void closeEach(const Closing &closing);
    void closeController(const QString &type, PageController *controller);

    // std::list keeps references stable while a factory or an onInit looks
    // other types up (and so registers or creates them) re-entrantly.
    QHash<QString, std::list<Generation>> m_entries;
    QStringList m_order;
    PageServices m_services;
    quint64 m_currentRoute = NoRoute;
    QVariantMap m_currentArguments;
};
