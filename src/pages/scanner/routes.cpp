/*
 * Registers the scanner page under the same RouteName that accepting() compares with the current
 * route.
 */
#include "pages/areas.h"

#include "pages/scanner/scan_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::scanner(RouteTable &table)
{
    table.add<ScanController>({.name = ScanController::RouteName, .page = u"Scanner/ScanPage"_s});
}
