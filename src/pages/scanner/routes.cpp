#include "pages/areas.h"

#include "app/navigation/route_table.h"
#include "pages/scanner/scan_controller.h"

using namespace Qt::StringLiterals;

void Areas::scanner(RouteTable &table)
{
    table.add<ScanController>({.name = ScanController::RouteName, .page = u"Scanner/ScanPage"_s});
}
