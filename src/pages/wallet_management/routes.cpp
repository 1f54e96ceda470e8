#include "pages/areas.h"

#include "ui/navigation/route_table.h"

using namespace Qt::StringLiterals;

void Areas::walletManagement(RouteTable &table)
{
    table.notBuilt({.name = u"/walletManage"_s, .page = u"WalletManagement/WalletManagePage"_s},
                   u"WalletManageController"_s);
    table.notBuilt({.name = u"/minerAddress"_s, .page = u"WalletManagement/MinerAddressPage"_s, .pageLooksUp = true},
                   u"MinerAddressController"_s);
    table.notBuilt({.name = u"/biometricPaymentSetting"_s, .page = u"WalletManagement/BiometricPaymentPage"_s, .pageLooksUp = true},
                   u"BiometriPaymentController"_s);
    table.notBuilt({.name = u"/backupKey"_s, .page = u"WalletManagement/KeyBackupPage"_s, .pageLooksUp = true},
                   u"KeyBackupController"_s);
    table.notBuilt({.name = u"/exportData"_s, .page = u"WalletManagement/ExportDataPage"_s},
                   u"ExportDataController"_s);
    table.notBuilt({.name = u"/exportJson"_s, .page = u"WalletManagement/ExportJsonPage"_s},
                   u"ExportJsonController"_s);
}
