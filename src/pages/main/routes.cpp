#include "pages/areas.h"

#include "app/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::main(RouteTable &table)
{
    table.notBuilt({.name = u"/mainHome"_s, .page = u"Main/MainPage"_s},
                   u"MainController"_s);
}
