/*
 * Registers the deployment page and the text key for record kind 3, the number
 * TokenDeployController puts in its local record.
 */
#include "pages/areas.h"

#include "app/record_kinds.h"
#include "pages/token/token_deploy_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::token(RouteTable &table)
{
    RecordKinds::addKey(3, u"deploy_token"_s);   // the deployment's record

    table.add<TokenDeployController>({.name = u"/tokenDeploy"_s, .page = u"Token/TokenDeployPage"_s});
}
