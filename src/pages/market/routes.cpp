#include "pages/areas.h"

#include "pages/market/marker_list_controller.h"
#include "screens/route_table.h"

void Areas::market(RouteTable &table)
{
    // The main page's market tab: no route of its own.
    table.addController<MarkerListController>();
}
