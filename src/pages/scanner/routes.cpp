#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::scanner(RouteTable &table)
{
    table.notBuilt({.name = u"/scanner"_s, .page = u"Scanner/ScanPage"_s});
}
