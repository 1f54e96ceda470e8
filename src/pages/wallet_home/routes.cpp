#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletHome(RouteTable &table)
{
    table.notBuilt({.name = u"/walletSelect"_s, .page = u"WalletHome/WalletSelectPage"_s, .pageLooksUp = true, .sharedPage = true},
                   u"WalletSelectController"_s);
    table.notBuilt({.name = u"/nodeSearch"_s, .page = u"WalletHome/NodeSearchPage"_s, .pageLooksUp = true},
                   u"NodeSearchController"_s);
    table.notBuilt({.name = u"/coinSearch"_s, .page = u"WalletHome/CoinSearchPage"_s, .pageLooksUp = true},
                   u"CoinSearchController"_s);
    table.controllerNotBuilt(u"WalletHomeController"_s);
}
