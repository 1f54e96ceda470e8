#pragma once

#include "screens/controller_registry.h"
#include "screens/route_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an area says about one of its routes; the controller comes from the
// type given to RouteTable::add.
struct RouteSpec
{
    QString name;             // "/walletSend"
    QString page;             // "WalletTransaction/SendPage"
    bool pageLooksUp = false; // the page looks its controller up itself
    bool sharedPage = false;  // one page object serves every opening
};

// The routes and controllers of every area, each declared next to its code
// (src/pages/<area>/routes.cpp):
//
//   table.add<SendController>({.name = u"/walletSend"_s, .page = u"WalletTransaction/SendPage"_s});
//
// A built route must have its page file; only routes declared with
// notBuilt() open as placeholders.
class RouteTable
{
public:
    template<typename Controller>
    void add(const RouteSpec &spec)
    {
        addRoute(spec, typeName<Controller>(), true);
        addController<Controller>();
    }
    // A controller made with the registry that makes it (the shell's wiring
    // of a screen that works with other areas' controllers).
    using RegistryFactory = std::function<PageController *(ControllerRegistry &registry)>;
    template<typename Controller>
    void add(const RouteSpec &spec, RegistryFactory factory)
    {
        addRoute(spec, typeName<Controller>(), true);
        addFactory(typeName<Controller>(), std::move(factory));
    }
    // A route whose page works without a controller.
    void addPage(const RouteSpec &spec) { addRoute(spec, {}, true); }
    // A controller a page looks up that owns no route of its own.
    template<typename Controller>
    void addController()
    {
        addFactory(typeName<Controller>(), [](ControllerRegistry &) { return new Controller; });
    }

    // A route whose screen is not built yet: its page is the placeholder and
    // its controller (when it names one) a stand-in under that type name.
    void notBuilt(const RouteSpec &spec, const QString &controller = {});
    void controllerNotBuilt(const QString &type);

    const QList<RouteEntry> &routes() const { return m_routes; }
    // Controller types in declaration order.
    QStringList controllerTypes() const;
    // Registers every controller lazily; the navigator runs it before each
    // table route is built.
    void bind(ControllerRegistry &registry) const;

    template<typename Controller>
    static QString typeName()
    {
        return QString::fromLatin1(Controller::staticMetaObject.className());
    }

private:
    void addRoute(const RouteSpec &spec, const QString &controller, bool built);
    void addFactory(const QString &type, RegistryFactory factory);

    QList<RouteEntry> m_routes;
    QList<std::pair<QString, RegistryFactory>> m_factories;
};
