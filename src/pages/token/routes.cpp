#include "pages/areas.h"

#include "pages/token/token_deploy_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::token(RouteTable &table)
{
    table.add<TokenDeployController>({.name = u"/tokenDeploy"_s, .page = u"Token/TokenDeployPage"_s});
}
