// The wallet home's screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"

using namespace Qt::StringLiterals;

CLOSED_MID_CALL_ROWS(wallet_home)
{
    return {{.name = "wallet home: prices",
             .route = u"/mainHome"_s,
             .screen = u"WalletHomeController"_s,
             .slowEndpoint = u"/api/v1/getPrice"_s}};
}
