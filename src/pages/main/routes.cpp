#include "pages/areas.h"

#include "pages/main/main_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::main(RouteTable &table)
{
    table.add<MainController>({.name = u"/mainHome"_s, .page = u"Main/MainPage"_s});
}
