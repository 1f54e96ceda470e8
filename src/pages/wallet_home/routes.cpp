/*
 * Registers the controllers of the wallet home area. Three get a route name and a page; the home's
 * controller is added without either. The names must equal the strings given to the navigator,
 * such as "/nodeSearch" in WalletHomeController::openNodeSearch.
 */
#include "pages/areas.h"

#include "pages/wallet_home/coin_search_controller.h"
#include "pages/wallet_home/node_search_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_home/wallet_select_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletHome(RouteTable &table)
{
    table.add<WalletSelectController>(
            {.name = u"/walletSelect"_s, .page = u"WalletHome/WalletSelectPage"_s, .pageLooksUp = true, .sharedPage = true});
    table.add<NodeSearchController>({.name = u"/nodeSearch"_s, .page = u"WalletHome/NodeSearchPage"_s, .pageLooksUp = true});
    table.add<CoinSearchController>({.name = u"/coinSearch"_s, .page = u"WalletHome/CoinSearchPage"_s, .pageLooksUp = true});
    table.addController<WalletHomeController>();
}
