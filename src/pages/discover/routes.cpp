#include "pages/areas.h"

#include "pages/discover/discover_controller.h"
#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::discover(RouteTable &table)
{
    table.add<DiscoverController>({.name = u"/discover"_s, .page = u"Discover/DiscoverPage"_s});
    table.notBuilt({.name = u"/applyFullNodeFirst"_s, .page = u"Discover/ApplyFullNodeFirstPage"_s},
                   u"ApplyFullNodeFirstController"_s);
    table.notBuilt({.name = u"/applyFullNodeSecond"_s, .page = u"Discover/ApplyFullNodeSecondPage"_s},
                   u"ApplyFullNodeSecondController"_s);
    table.notBuilt({.name = u"/applyFullNodeThird"_s, .page = u"Discover/ApplyFullNodeThirdPage"_s},
                   u"ApplyFullNodeThirdController"_s);
    table.notBuilt({.name = u"/applyFullNodeFour"_s, .page = u"Discover/ApplyFullNodeFourthPage"_s},
                   u"ApplyFullNodeFourthController"_s);
    table.notBuilt({.name = u"/applyFullNodeFifth"_s, .page = u"Discover/ApplyFullNodeFifthPage"_s},
                   u"ApplyFullNodeFifthController"_s);
    table.notBuilt({.name = u"/applyFullNodeSuccess"_s, .page = u"Discover/ApplyFullNodeSuccessPage"_s},
                   u"ApplyFullNodeSuccessController"_s);
}
