#include "shell/first_route.h"

#include "app/global_data_sp.h"

using namespace Qt::StringLiterals;

QString FirstRoute::choose()
{
    if (!GlobalDataSp::getIsAppInit())
        return u"/WelcomePage"_s;
    // The stored wallets decide between these two once the database is in.
    return u"/guideSelect"_s;
}
