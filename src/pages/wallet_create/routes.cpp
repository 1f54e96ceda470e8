#include "pages/areas.h"

#include "app/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletCreate(RouteTable &table)
{
    table.notBuilt({.name = u"/walletCreate"_s, .page = u"WalletCreate/WalletCreatePage"_s},
                   u"WalletCreateController"_s);
    table.notBuilt({.name = u"/passwordCreate"_s, .page = u"WalletCreate/PasswordCreatePage"_s, .pageLooksUp = true},
                   u"PasswordCreateController"_s);
    table.notBuilt({.name = u"/successCreatePage"_s, .page = u"WalletCreate/SuccessCreatePage"_s},
                   u"SuccessCreateController"_s);
    table.notBuilt({.name = u"/wordAdvise"_s, .page = u"WalletCreate/WordAdvisePage"_s},
                   u"WordAdviseController"_s);
    table.notBuilt({.name = u"/wordSave"_s, .page = u"WalletCreate/WordSavePage"_s},
                   u"WordSaveController"_s);
    table.notBuilt({.name = u"/wordConfirm"_s, .page = u"WalletCreate/WordConfirmPage"_s},
                   u"WordConfirmController"_s);
    table.notBuilt({.name = u"/createSuccess"_s, .page = u"WalletCreate/SuccessCreatePage"_s},
                   u"SuccessCreateController"_s);
}
