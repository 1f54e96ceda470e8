#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::token(RouteTable &table)
{
    table.notBuilt({.name = u"/tokenDeploy"_s, .page = u"Token/TokenDeployPage"_s},
                   u"TokenDeployController"_s);
}
