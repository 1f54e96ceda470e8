#include "shell/route_pages.h"

#include "pages/areas.h"
#include "pages/ecology/wallet_ecology_controller.h"
#include "pages/market/marker_list_controller.h"
#include "pages/setting/mine_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"

namespace {

// The main page's tabs, in order: wallet, market, ecology, settings. The
// wallet switcher's controller is made with them: the list page and the
// wallet tab's sheet both show it, so it lives as long as the main page
// whichever of them opens first (made under the list page, it would go
// with that page and leave the sheet none).
QList<QObject *> mainTabControllers(ControllerRegistry &registry)
{
    registry.find(RouteTable::typeName<WalletSelectController>());
    QList<QObject *> tabs;
    for (const QString &type :
         {RouteTable::typeName<WalletHomeController>(), RouteTable::typeName<MarkerListController>(),
          RouteTable::typeName<WalletEcologyController>(), RouteTable::typeName<MineController>()})
        tabs << registry.find(type);
    return tabs;
}

}

// Every area of the application, in this order.
RouteTable RoutePages::table()
{
    RouteTable table;
    Areas::guide(table);
    Areas::walletCreate(table);
    Areas::walletImport(table);
    Areas::main(table, mainTabControllers);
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
