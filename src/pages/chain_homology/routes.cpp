/*
 * Adds three routes to the table it is given, each tying a route name to a page and, through the
 * template argument, to the controller type that goes with that page.
 */
#include "pages/areas.h"

#include "pages/chain_homology/chain_homology_controller.h"
#include "pages/chain_homology/chain_homology_history_controller.h"
#include "pages/chain_homology/chain_homology_total_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::chainHomology(RouteTable &table)
{
    table.add<ChainHomologyController>({.name = u"/chainHomology"_s, .page = u"ChainHomology/ChainHomologyPage"_s});
    table.add<ChainHomologyHistoryController>(
        {.name = u"/chainHomologyHistory"_s, .page = u"ChainHomology/ChainHomologyHistoryPage"_s});
    table.add<ChainHomologyTotalController>(
        {.name = u"/chainHomologyTotal"_s, .page = u"ChainHomology/ChainHomologyTotalPage"_s});
}
