/*
 * Registers the wallet management pages, tying each route name to its controller type and its
 * page.
 */
#include "pages/areas.h"

#include "pages/wallet_management/biometri_payment_controller.h"
#include "pages/wallet_management/export_data_controller.h"
#include "pages/wallet_management/export_json_controller.h"
#include "pages/wallet_management/key_backup_controller.h"
#include "pages/wallet_management/miner_address_controller.h"
#include "pages/wallet_management/wallet_manage_controller.h"
#include "screens/route_table.h"

using namespace Qt::StringLiterals;

// The names must equal the strings passed to the navigator: WalletManageController opens
// "/minerAddress", "/biometricPaymentSetting" and "/backupKey", and ExportDataController opens
// "/exportJson". Renaming a route here means changing those calls too. "/wordAdvise" and
// "/guideSelect", which the wallet page also opens, are not registered in this function.
void Areas::walletManagement(RouteTable &table)
{
    table.add<WalletManageController>({.name = u"/walletManage"_s, .page = u"WalletManagement/WalletManagePage"_s});
    table.add<MinerAddressController>(
        {.name = u"/minerAddress"_s, .page = u"WalletManagement/MinerAddressPage"_s, .pageLooksUp = true});
    table.add<BiometriPaymentController>({.name = u"/biometricPaymentSetting"_s,
                                          .page = u"WalletManagement/BiometricPaymentPage"_s,
                                          .pageLooksUp = true});
    table.add<KeyBackupController>(
        {.name = u"/backupKey"_s, .page = u"WalletManagement/KeyBackupPage"_s, .pageLooksUp = true});
    table.add<ExportDataController>({.name = u"/exportData"_s, .page = u"WalletManagement/ExportDataPage"_s});
    table.add<ExportJsonController>({.name = u"/exportJson"_s, .page = u"WalletManagement/ExportJsonPage"_s});
}
