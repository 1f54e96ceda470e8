#include "shell/route_pages.h"

#include "pages/areas.h"

// Every area of the application, in this order.
RouteTable RoutePages::table()
{
    RouteTable table;
    Areas::guide(table);
    Areas::walletCreate(table);
    Areas::walletImport(table);
    Areas::main(table);
    Areas::walletHome(table);
    Areas::walletManagement(table);
    Areas::walletTransaction(table);
    Areas::discover(table);
    Areas::ecology(table);
    Areas::lockPosition(table);
    Areas::token(table);
    Areas::scanner(table);
    Areas::node(table);
    Areas::setting(table);
    Areas::message(table);
    Areas::chainHomology(table);
    Areas::market(table);
    return table;
}

const QList<RouteEntry> &RoutePages::routes()
{
    static const QList<RouteEntry> routes = table().routes();
    return routes;
}
