/*
 * Registers the text keys of two record kinds, then the three lock routes, each pairing a route
 * name with its page and controller type. The keys go to RecordKinds rather than to the table, so
 * they are tied to no route.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/lock_position/lock_history_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "pages/lock_position/lock_total_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::lockPosition(RouteTable &table)
{
    RecordKinds::addKey(7, u"lock_position_height"_s);   // the lock's record
    RecordKinds::addKey(11, u"apply_unlock"_s);          // and its release's

    table.add<LockPositionController>({.name = u"/lockPosition"_s, .page = u"LockPosition/LockPositionPage"_s});
    table.add<LockHistoryController>({.name = u"/lockHistory"_s, .page = u"LockPosition/LockHistoryPage"_s});
    table.add<LockTotalController>({.name = u"/lockTotal"_s, .page = u"LockPosition/LockTotalPage"_s});
}
