/*
 * Registers the three guide screens in the route table, two with a controller and the splash page
 * without one; only the welcome route sets pageLooksUp.
 */
#include "pages/areas.h"

#include "pages/guide/guide_select_controller.h"
#include "pages/guide/welcome_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::guide(RouteTable &table)
{
    table.add<WelcomeController>({.name = u"/WelcomePage"_s, .page = u"Guide/WelcomePage"_s, .pageLooksUp = true});
    table.addPage({.name = u"/splashPage"_s, .page = u"Guide/SplashPage"_s});
    table.add<GuideSelectController>({.name = u"/guideSelect"_s, .page = u"Guide/GuideSelectPage"_s});
}
