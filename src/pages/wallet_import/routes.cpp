#include "pages/areas.h"

#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"
#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletImport(RouteTable &table)
{
    table.add<WalletObserveController>({.name = u"/walletObserve"_s, .page = u"WalletImport/WalletObservePage"_s});
    table.add<WalletImportController>(
        {.name = u"/walletImport"_s, .page = u"WalletImport/WalletImportPage"_s, .pageLooksUp = true});
    table.notBuilt({.name = u"/walletImportData"_s, .page = u"WalletImport/ImportDataPage"_s},
                   u"ImportDataController"_s);
    table.notBuilt({.name = u"/walletImportJson"_s, .page = u"WalletImport/ImportJsonPage"_s},
                   u"ImportJsonController"_s);
    table.notBuilt({.name = u"/walletImportJsonFile"_s, .page = u"WalletImport/ImportJsonFilePage"_s},
                   u"ImportJsonFileController"_s);
}
