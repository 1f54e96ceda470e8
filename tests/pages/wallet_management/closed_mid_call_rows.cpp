// The wallet management screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/wallet_management/wallet_manage_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

CLOSED_MID_CALL_ROWS(wallet_management)
{
    return {{.name = "wallet management: the key for its back-up",
             .route = u"/walletManage"_s,
             .screen = u"WalletManageController"_s,
             .action = on<WalletManageController>([](WalletManageController *manage, World &) {
                 manage->backupKeyAction();
             })}};
}
