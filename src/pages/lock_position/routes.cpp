#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::lockPosition(RouteTable &table)
{
    table.notBuilt({.name = u"/lockPosition"_s, .page = u"LockPosition/LockPositionPage"_s},
                   u"LockPositionController"_s);
    table.notBuilt({.name = u"/lockHistory"_s, .page = u"LockPosition/LockHistoryPage"_s},
                   u"LockHistoryController"_s);
    table.notBuilt({.name = u"/lockTotal"_s, .page = u"LockPosition/LockTotalPage"_s},
                   u"LockTotalController"_s);
}
