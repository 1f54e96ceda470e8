/*
 * Registers the import screens in the route table, tying each route name to its QML page and to
 * the controller type that serves it. Other screens open these pages by name, as in a navigator
 * call, so a renamed route must be changed at its callers too.
 */
#include "pages/areas.h"

#include "pages/wallet_import/import_data_controller.h"
#include "pages/wallet_import/import_json_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"
#include "pages/wallet_import/wallet_import_controller.h"
#include "pages/wallet_import/wallet_observe_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletImport(RouteTable &table)
{
    table.add<WalletObserveController>({.name = u"/walletObserve"_s, .page = u"WalletImport/WalletObservePage"_s});
    table.add<WalletImportController>(
        {.name = u"/walletImport"_s, .page = u"WalletImport/WalletImportPage"_s, .pageLooksUp = true});
    table.add<ImportDataController>({.name = u"/walletImportData"_s, .page = u"WalletImport/ImportDataPage"_s});
    table.add<ImportJsonController>({.name = u"/walletImportJson"_s, .page = u"WalletImport/ImportJsonPage"_s});
    table.add<ImportJsonFileController>(
        {.name = u"/walletImportJsonFile"_s, .page = u"WalletImport/ImportJsonFilePage"_s});
}
