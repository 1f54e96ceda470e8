#include "pages/areas.h"

#include "app/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::guide(RouteTable &table)
{
    table.notBuilt({.name = u"/WelcomePage"_s, .page = u"Guide/WelcomePage"_s, .pageLooksUp = true},
                   u"WelcomeController"_s);
    table.addPage({.name = u"/splashPage"_s, .page = u"Guide/SplashPage"_s});
    table.notBuilt({.name = u"/guideSelect"_s, .page = u"Guide/GuideSelectPage"_s},
                   u"GuideSelectController"_s);
}
