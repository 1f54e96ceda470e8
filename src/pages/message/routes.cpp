/*
 * Registers the message page as a plain route with no controller type.
 */
#include "pages/areas.h"

#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::message(RouteTable &table)
{
    table.addPage({.name = u"/messagePage"_s, .page = u"Message/MessagePage"_s});
}
