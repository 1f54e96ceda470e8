#include "pages/areas.h"

#include "pages/lock_position/lock_history_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "pages/lock_position/lock_total_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::lockPosition(RouteTable &table)
{
    table.add<LockPositionController>({.name = u"/lockPosition"_s, .page = u"LockPosition/LockPositionPage"_s});
    table.add<LockHistoryController>({.name = u"/lockHistory"_s, .page = u"LockPosition/LockHistoryPage"_s});
    table.add<LockTotalController>({.name = u"/lockTotal"_s, .page = u"LockPosition/LockTotalPage"_s});
}
