#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::chainHomology(RouteTable &table)
{
    table.notBuilt({.name = u"/chainHomology"_s, .page = u"ChainHomology/ChainHomologyPage"_s},
                   u"ChainHomologyController"_s);
    table.notBuilt({.name = u"/chainHomologyHistory"_s, .page = u"ChainHomology/ChainHomologyHistoryPage"_s},
                   u"ChainHomologyHistoryController"_s);
    table.notBuilt({.name = u"/chainHomologyTotal"_s, .page = u"ChainHomology/ChainHomologyTotalPage"_s},
                   u"ChainHomologyTotalController"_s);
}
